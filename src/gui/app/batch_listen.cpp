#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/live_sources.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "app/qso_line.h"
#include "base/repaint_port.h"
#include "live/live_listener.h"
#include "model/settings.h"
#include "qso/transfer_socket.h"

namespace carteo {

namespace {

// The signal handler only writes a byte to this pipe; the event loop reads it and ends.
int signalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

class NoView : public RepaintPort {
 public:
  void RepaintActiveView() override {}
};

void Say(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

// A Carteo window answers on the transfer socket; it writes the same cache file.
bool WindowRunning() {
  const QString name = TransferServerName();
  return !name.isEmpty() && ReceiverAnswers(name);
}

}  // namespace

int RunListen(int argc, char** argv) {
  QCoreApplication qapp(argc, argv);
  const std::vector<std::string_view> args = ArgumentsAfterSwitch(argc, argv);
  const std::optional<ListenArgs> parsed = ParseListenArgs(args);
  if (!parsed) {
    std::fputs(CommandUsage(BatchCommand::kListen).c_str(), stderr);
    return 2;
  }
  QSettingsProfile profile;
  const LiveSources sources = parsed->anyNamed ? parsed->sources : ReadLiveSources(profile);
  bool anyOn = false;
  for (const LiveSource& s : sources) anyOn = anyOn || s.on;
  if (!anyOn) {
    Say(
        QStringLiteral("carteo --listen: no source is named, and none is turned on in QSOs > Live "
                       "Sources."));
    std::fputs(CommandUsage(BatchCommand::kListen).c_str(), stderr);
    return 2;
  }
  if (WindowRunning()) {
    Say(
        QStringLiteral("carteo --listen: a Carteo window is running, and both would write the QSO "
                       "cache file. Close it, or turn the sources on in its QSOs > Live Sources."));
    return 1;
  }

  auto list = std::make_unique<QsoList>();
  NoView view;
  LiveListener listener(*list, kCacheFileName, view);
  listener.setTakenCallback([](const QsoRecord& r) {
    std::printf("%s\n", QsoListLine(r).toLocal8Bit().constData());
    std::fflush(stdout);
  });
  QObject::connect(&listener, &LiveListener::refused, &listener, &Say);
  for (const QString& problem : listener.Start(sources)) Say(problem);
  if (listener.listening().isEmpty()) return 1;

  if (::pipe(signalPipe) != 0) {
    Say(QStringLiteral("carteo --listen: can't set up the signal handling."));
    return 1;
  }
  QSocketNotifier ended(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&ended, &QSocketNotifier::activated, &qapp, &QCoreApplication::quit);
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  Say(QStringLiteral("carteo --listen: listening to %1").arg(listener.listening()));

  QCoreApplication::exec();
  // The QSOs still waiting for their pair are taken, and the list saved a last time.
  listener.Stop();
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  return 0;
}

}  // namespace carteo
