#include <QString>
#include <cstdio>
#include <memory>

#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qso_line.h"
#include "formats/qso_cache.h"
#include "model/settings.h"

namespace carteo {

int RunListQsos(int argc, char**) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kList).c_str(), stderr);
    return 2;
  }
  auto list = std::make_unique<QsoList>();
  LoadQsoCacheIfEmpty(*list, kCacheFileName);
  for (int i = 0; i < list->Count(); ++i) {
    std::printf("%s\n", QsoListLine(*list->At(i)).toLocal8Bit().constData());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
