#include "app/batch_export.h"

#include <QtGlobal>
#include <cstdio>
#include <optional>

#include "app/batch_args.h"
#include "formats/qso_cache.h"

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
  LoadQsoCacheIfEmpty(app_.qsos, app_.settings.cacheFileName.str());
}

bool ExportSession::Open(const char* templatePath) {
  if (!templatePath) return doc_.OnNewDocument();
  std::string error;
  if (doc_.OpenDocument(templatePath, &error)) return true;
  std::fprintf(stderr, "carteo: cannot read the template %s: %s\n", templatePath, error.c_str());
  return false;
}

int RunExport(int argc, char** argv, BatchCommand command,
              int (*write)(ExportSession& session, const QString& out, QString* error)) {
  const std::optional<ExportArgs> args = ParseExportArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) {
    std::fputs(CommandUsage(command).c_str(), stderr);
    return 2;
  }
  ExportSession session;
  if (!session.Open(args->templatePath ? args->templatePath->c_str() : nullptr)) return 1;
  QString error;
  if (write(session, QString::fromLocal8Bit(args->out), &error) == 0) {
    std::fprintf(stderr, "carteo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

}  // namespace carteo
