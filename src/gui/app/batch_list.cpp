#include <QString>
#include <cstdio>
#include <memory>

#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qso_line.h"
#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

int RunListQsos(int argc, char**) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kList).c_str(), stderr);
    return 2;
  }
  auto list = std::make_unique<QsoList>();
  QsoStore(*list, kCacheFileName).Refresh();
  for (int i = 0; i < list->Count(); ++i) {
    std::printf("%s\n", QsoListLine(*list->At(i)).toLocal8Bit().constData());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
