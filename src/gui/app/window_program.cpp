#include "app/window_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace carteo {

namespace {

// The program `name` next to the one running (a build folder), or where the install put it, seen
// from the running program's folder `dir`; the places looked at when it is in neither.
QString FindProgram(const QString& dir, const QString& name, const QString& installedDir,
                    QStringList* places) {
  *places = {QDir(dir).filePath(name),
             QDir::cleanPath(QDir(dir).filePath(installedDir) + QLatin1Char('/') + name)};
  for (const QString& place : *places) {
    if (QFileInfo(place).isExecutable()) return place;
  }
  return {};
}

}  // namespace

QString LauncherPath() {
  QStringList places;
  const QString found =
      FindProgram(QCoreApplication::applicationDirPath(), QStringLiteral(CARTEO_LAUNCHER_NAME),
                  QStringLiteral(CARTEO_LAUNCHER_DIR), &places);
  return found.isEmpty() ? QCoreApplication::applicationFilePath() : found;
}

int StartWindowProgram(int argc, char** argv) {
  QString programDir;
  {
    // Qt finds the program's own folder for every platform; the object lives only for that.
    std::vector<char*> args(argv, argv + argc);
    int count = argc;
    QCoreApplication app(count, args.data());
    programDir = QCoreApplication::applicationDirPath();
  }
  QStringList places;
  const QString path = FindProgram(programDir, QStringLiteral(CARTEO_WINDOW_PROGRAM_NAME),
                                   QStringLiteral(CARTEO_WINDOW_PROGRAM_DIR), &places);
  if (path.isEmpty()) {
    std::fprintf(stderr, "Can't find the window program: none of %s\n",
                 places.join(QStringLiteral(", ")).toLocal8Bit().constData());
    return 1;
  }
  const QByteArray file = QFile::encodeName(QDir::toNativeSeparators(path));
#ifdef _WIN32
  const intptr_t status = _spawnv(_P_WAIT, file.constData(), argv);
  if (status != -1) return static_cast<int>(status);
#else
  execv(file.constData(), argv);
#endif
  std::fprintf(stderr, "Can't start %s: %s\n", file.constData(), std::strerror(errno));
  return 1;
}

}  // namespace carteo
