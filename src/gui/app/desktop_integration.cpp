/*
 * Builds the desktop's files for this program from the table DesktopFiles() returns, writes or
 * removes them under a data folder, and runs the desktop's update tools afterwards. ContentOf
 * turns each table entry into bytes: generated text for the desktop entry and the MIME package, or
 * an icon read from the program's resources at the entry's size. RegisterShellFileTypes looks for
 * the entry and the MIME package in every data folder the desktop reads. Only when one is missing
 * does it write all files to the user's folder and start the tools without waiting.
 * UnregisterShellFileTypes removes the files and waits for the tools.
 */
#include "app/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "app/app_icons.h"
#include "app/desktop_entry.h"
#include "app/window_program.h"

namespace carteo {

namespace {
constexpr int kUpdateTimeoutMs = 30000;

// An empty result is what WriteDesktopFiles takes as failure; `error` is set here only when an
// icon resource can't be opened.
QByteArray ContentOf(const DesktopFile& file, const QString& program, QString* error) {
  switch (file.kind) {
    case DesktopFileKind::DesktopEntry:
      return QByteArray::fromStdString(DesktopEntryText(program.toStdString()));
    case DesktopFileKind::MimePackage:
      return QByteArray::fromStdString(MimePackageText());
    case DesktopFileKind::AppIcon:
    case DesktopFileKind::DocIcon: {
      QFile icon(file.kind == DesktopFileKind::AppIcon ? AppIconResource(file.iconSize)
                                                       : DocumentIconResource(file.iconSize));
      if (!icon.open(QIODevice::ReadOnly)) {
        *error = icon.errorString();
        return {};
      }
      return icon.readAll();
    }
  }
  // Reached only for a kind the switch doesn't name; the empty result then stops
  // WriteDesktopFiles.
  return {};
}

QString UserDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// A tool that isn't installed, or a folder that doesn't exist yet, is skipped without a word. With
// `wait` the call blocks for at most kUpdateTimeoutMs, 30 seconds.
void RunTool(const QString& tool, const QString& dir, bool wait) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty() || !QFileInfo(dir).isDir()) return;
  if (!wait) {
    QProcess::startDetached(path, {dir});
    return;
  }
  QProcess process;
  process.start(path, {dir});
  process.waitForFinished(kUpdateTimeoutMs);
}
}  // namespace

bool WriteDesktopFiles(const QString& dataDir, const QString& program, QString* error) {
  // Files are written in table order. The first failure returns at once, and the files written
  // before it stay in place.
  for (const DesktopFile& file : DesktopFiles()) {
    const QString path = dataDir + QLatin1Char('/') + QString::fromStdString(file.path);
    const QByteArray content = ContentOf(file, program, error);
    if (content.isEmpty()) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier copy of that file whole.
    QSaveFile out(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly) ||
        out.write(content) != content.size() || !out.commit()) {
      *error = path + QStringLiteral(": ") + out.errorString();
      return false;
    }
  }
  return true;
}

bool RemoveDesktopFiles(const QString& dataDir) {
  bool ok = true;
  // Keeps going past a failed removal so that every other file is still tried. A file that is
  // already absent counts as removed.
  for (const DesktopFile& file : DesktopFiles()) {
    QFile f(dataDir + QLatin1Char('/') + QString::fromStdString(file.path));
    if (f.exists() && !f.remove()) ok = false;
  }
  return ok;
}

void UpdateDesktopDatabases(const QString& dataDir, bool wait) {
  RunTool(QStringLiteral("update-mime-database"), dataDir + QStringLiteral("/mime"), wait);
  RunTool(QStringLiteral("update-desktop-database"), dataDir + QStringLiteral("/applications"),
          wait);
}

bool DesktopReadsDataDir(const QString& dataDir) {
  // canonicalFilePath resolves links and is empty for a folder that doesn't exist, so a missing
  // folder is never counted as read. Comparing canonical paths lets a linked folder match the
  // place it points to.
  const QString dir = QFileInfo(dataDir).canonicalFilePath();
  if (dir.isEmpty()) return false;
  const QStringList read = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  return std::any_of(read.begin(), read.end(), [&dir](const QString& location) {
    return QFileInfo(location).canonicalFilePath() == dir;
  });
}

void RegisterShellFileTypes() {
  // Only the desktop entry and the MIME package are looked for; missing icons alone don't cause a
  // rewrite.
  bool known = true;
  for (const DesktopFile& file : DesktopFiles()) {
    if (file.kind != DesktopFileKind::DesktopEntry && file.kind != DesktopFileKind::MimePackage) {
      continue;
    }
    const QString name = QString::fromStdString(file.path);
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, name).isEmpty()) known = false;
  }
  if (known) return;
  const QString dir = UserDataDir();
  QString error;
  // A desktop that can't be told is no reason to stop the program; the next start tries again.
  if (WriteDesktopFiles(dir, LauncherPath(), &error)) {
    UpdateDesktopDatabases(dir, false);
  }
}

bool UnregisterShellFileTypes() {
  const QString dir = UserDataDir();
  const bool removed = RemoveDesktopFiles(dir);
  // The tools run even when a removal failed, and waiting here makes them finish, or time out,
  // before the result is returned.
  UpdateDesktopDatabases(dir, true);
  return removed;
}

}  // namespace carteo
