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

// Next to `carteo` in a build folder; where the install put it, seen from the program folder.
QStringList WindowProgramPlaces(const QString& programDir) {
  const QString name = QStringLiteral(CARTEO_WINDOW_PROGRAM_NAME);
  return {QDir(programDir).filePath(name),
          QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(CARTEO_WINDOW_PROGRAM_DIR)) +
                          QLatin1Char('/') + name)};
}

}  // namespace

int StartWindowProgram(int argc, char** argv) {
  QString programDir;
  {
    // Qt finds the program's own folder for every platform; the object lives only for that.
    std::vector<char*> args(argv, argv + argc);
    int count = argc;
    QCoreApplication app(count, args.data());
    programDir = QCoreApplication::applicationDirPath();
  }
  const QStringList places = WindowProgramPlaces(programDir);
  QString path;
  for (const QString& place : places) {
    if (QFileInfo(place).isExecutable()) {
      path = place;
      break;
    }
  }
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
