/*
 * Takes the manual compiled into the program's resources, keeps a copy of it in the program's
 * local data folder, and opens that copy in the desktop's browser. ManualFile rewrites the copy
 * only when its bytes differ from the resource, so a changed manual replaces an older copy.
 * OpenManual calls ManualFile and adds the command's anchor as the URL fragment.
 */
#include "app/help_manual.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "app/text_codec.h"

namespace carteo {

namespace {
const QString kManualResource = QStringLiteral(":/carteo/help/carteo.html");
}  // namespace

QString HelpAnchor(int command) {
  // Command 42 gives "c42". Command 0 gives an empty anchor, which OpenManual leaves off, so the
  // page opens at its top.
  return command != 0 ? QStringLiteral("c%1").arg(command) : QString();
}

QString ManualFile(QString* error) {
  QFile source(kManualResource);
  if (!source.open(QIODevice::ReadOnly)) {
    *error = source.errorString();
    return {};
  }
  const QByteArray manual = source.readAll();
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                      QStringLiteral("/help");
  const QString path = dir + QStringLiteral("/carteo.html");
  QFile existing(path);
  // Comparing the whole contents avoids rewriting an unchanged copy on every opening.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == manual) return path;
  QSaveFile out(path);
  if (!QDir().mkpath(dir) || !out.open(QIODevice::WriteOnly) ||
      out.write(manual) != manual.size() || !out.commit()) {
    *error = out.errorString();
    return {};
  }
  return path;
}

bool OpenManual(const QString& anchor, MessageSink& messages) {
  QString error;
  const QString path = ManualFile(&error);
  if (path.isEmpty()) {
    messages.Show(ToCp1252(QStringLiteral("Unable to write the user manual: %1").arg(error)));
    return false;
  }
  QUrl url = QUrl::fromLocalFile(path);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  if (!QDesktopServices::openUrl(url)) {
    messages.Show(
        ToCp1252(QStringLiteral("Unable to open the user manual %1 in a web browser.").arg(path)));
    return false;
  }
  return true;
}

}  // namespace carteo
