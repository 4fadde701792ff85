#include "app/batch_export.h"

#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/batch_args.h"
#include "dialogs/qso_commands.h"
#include "render/page_composer.h"

namespace carteo {

namespace {
// An export opens no window, so it needs no display: unless the user chose a platform, Qt runs on
// its offscreen one, which also works where no display is reachable.
void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
}  // namespace

ExportSession::ExportSession() : app_(profile_), doc_(app_.settings, messages) {
  UseOffscreenPlatform();
  qapp_ = std::make_unique<QGuiApplication>(qtArgc_, qtArgv_);
  app_.settings.ReadSettings();
  app_.LoadQsosAtStart();
  doc_.countries = app_.Countries();
}

bool ExportSession::Open(const char* templatePath) {
  if (!templatePath) return doc_.OnNewDocument();
  std::string error;
  if (doc_.OpenDocument(templatePath, &error)) return true;
  std::fprintf(stderr, "carteo: cannot read the template %s: %s\n", templatePath, error.c_str());
  return false;
}

int RunExport(int argc, char** argv, BatchCommand command, PrintWay way, bool mayRemovePrinted,
              int (*write)(ExportSession& session, const ExportArgs& args, QString* error)) {
  std::string why;
  const std::optional<ExportArgs> args =
      ParseExportArgs(ArgumentsAfterSwitch(argc, argv), mayRemovePrinted, &why);
  if (!args) {
    if (!why.empty()) std::fprintf(stderr, "carteo: %s\n", why.c_str());
    std::fputs(CommandUsage(command).c_str(), stderr);
    return 2;
  }
  ExportSession session;
  if (!session.Open(args->templatePath ? args->templatePath->c_str() : nullptr)) return 1;
  // The template tells how many card places a page has.
  if (const std::string bad = StartPlaceError(session.doc().card, args->start); !bad.empty()) {
    std::fprintf(stderr, "carteo: %s\n", bad.c_str());
    std::fputs(CommandUsage(command).c_str(), stderr);
    return 2;
  }
  QString error;
  const int pages = write(session, *args, &error);
  if (pages == 0) {
    std::fprintf(stderr, "carteo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  AppState& app = session.app();
  const QsoSpan printed = PrintedQsos(session.doc().card, app.qsos, 1, pages, args->start);
  if (const StoreResult noted = NotePrinted(app.Store(), printed, way); !noted.ok) {
    std::fprintf(stderr, "carteo: %s\n", noted.error.c_str());
    return 1;
  }
  if (args->removePrinted && printed.count > 0 && !RemovePrintedQsos(app.Store(), printed, &why)) {
    std::fprintf(stderr, "carteo: %s\n", why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace carteo
