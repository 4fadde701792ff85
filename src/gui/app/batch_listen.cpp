/*
 * Listens to live QSO sources without windows and runs the Qt event loop until SIGINT or SIGTERM.
 * It uses the sources named on the command line, or else those turned on in the saved settings.
 * Each QSO taken is saved through the shared store and its list line printed. Problems and dropped
 * QSOs go to standard error. At the end a summary is printed, and the status is 1 if any QSO was
 * not saved.
 */
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/live_report.h"
#include "app/live_sources.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "app/qso_line.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "live/live_listener.h"
#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

namespace {

// The signal handler only writes a byte to this pipe; the event loop reads it and ends.
int signalPipe[2] = {-1, -1};

// The handler does nothing but write one byte, because a signal may interrupt any code. The event
// loop sees the byte through the pipe's read end.
extern "C" void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void Say(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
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
  // Named sources replace the saved ones entirely; with none named, the profile's sources are
  // read.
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
  // A window or another command working in the same folder shares the store with this one.
  auto list = std::make_unique<QsoList>();
  QsoStore store(*list, kCacheFileName);
  LiveListener listener(store);
  int notSaved = 0;
  // Runs for each outcome of the listener; when its save failed, every QSO it took is counted and
  // reported instead of printed.
  listener.setOutcomeCallback([&notSaved](const LiveOutcome& outcome) {
    for (const QsoRecord& r : outcome.takenQsos) {
      if (outcome.saved.ok) {
        std::printf("%s\n", QsoListLine(r).toLocal8Bit().constData());
      } else {
        ++notSaved;
        Say(QStringLiteral("carteo --listen: QSO from %1 not saved: %2")
                .arg(FromCp1252(TextOf(r.call)), QString::fromLocal8Bit(outcome.saved.error)));
      }
    }
    std::fflush(stdout);
    for (const QsoRecord& r : outcome.droppedQsos) {
      Say(QStringLiteral("carteo --listen: %1").arg(FromCp1252(DroppedQsoLine(r))));
    }
  });
  QObject::connect(&listener, &LiveListener::refused, &listener, &Say);
  for (const LiveStartProblem& problem : listener.Start(sources)) Say(problem.text);
  // When no source could be started there is nothing to wait for, so the command ends with status
  // 1 after the problems were printed.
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

  // Returns after quit, which the notifier calls once the handler has written its byte.
  QCoreApplication::exec();
  // The QSOs still waiting for their pair are taken.
  listener.Stop();
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  const QString summary =
      FromCp1252(ListenSummary(listener.totals(), notSaved, listener.notQsos())).trimmed();
  for (const QString& line : summary.split(QLatin1Char('\n'))) {
    Say(QStringLiteral("carteo --listen: %1").arg(line));
  }
  return notSaved == 0 ? 0 : 1;
}

}  // namespace carteo
