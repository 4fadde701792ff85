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

// Where the program `name` may be, seen from the running program's folder `dir`: next to it (a
// build folder), then where the install put it.
QStringList ProgramPlaces(const QString& dir, const QString& name, const QString& installedDir) {
  return {QDir(dir).filePath(name),
          QDir::cleanPath(QDir(dir).filePath(installedDir) + QLatin1Char('/') + name)};
}

// The first of `places` that is a program; empty when none is.
QString FirstProgram(const QStringList& places) {
  for (const QString& place : places) {
    if (QFileInfo(place).isExecutable()) return place;
  }
  return {};
}

}  // namespace

QString LauncherPath() {
  const QString found = FirstProgram(ProgramPlaces(QCoreApplication::applicationDirPath(),
                                                   QStringLiteral(CARTEO_LAUNCHER_NAME),
                                                   QStringLiteral(CARTEO_LAUNCHER_DIR)));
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
  const QStringList places = ProgramPlaces(programDir, QStringLiteral(CARTEO_WINDOW_PROGRAM_NAME),
                                           QStringLiteral(CARTEO_WINDOW_PROGRAM_DIR));
  const QString path = FirstProgram(places);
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
