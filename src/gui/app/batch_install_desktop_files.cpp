#include <QCoreApplication>
#include <cstdio>

#include "app/batch_commands.h"
#include "app/desktop_integration.h"
#include "app/init_resources.h"
#include "app/program_args.h"

namespace carteo {

int RunInstallDesktopFiles(int argc, char** argv) {
  if (argc != 3) {
    std::fputs(CommandUsage(BatchCommand::kInstallDesktopFiles).c_str(), stderr);
    return 2;
  }
  QCoreApplication qapp(argc, argv);
  InitResources();
  const QString dataDir = QString::fromLocal8Bit(argv[1]);
  QString error;
  if (!WriteDesktopFiles(dataDir, QString::fromLocal8Bit(argv[2]), &error)) {
    std::fprintf(stderr, "carteo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  // Under a staging folder (DESTDIR) the databases would be packaged beside the program's files
  // and replace the system's; the package manager rebuilds them where the package is installed.
  if (DesktopReadsDataDir(dataDir)) UpdateDesktopDatabases(dataDir, true);
  return 0;
}

}  // namespace carteo
