#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_state.h"
#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "base/text_encoding.h"
#include "formats/adif_writer.h"
#include "qso/adif_export.h"
#include "store/qso_store.h"

namespace carteo {

int RunExportAdif(int argc, char** argv) {
  const std::optional<AdifExportArgs> args = ParseAdifExportArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) {
    std::fputs(CommandUsage(BatchCommand::kExportAdif).c_str(), stderr);
    return 2;
  }
  auto list = std::make_unique<QsoList>();
  QsoStore(*list, kCacheFileName).Refresh();
  std::string error;
  std::vector<AdifLeftOut> leftOut;
  if (!ExportAdif(*list, AdifExportOptionsNow(args->via), args->out, &error, &leftOut)) {
    std::fprintf(stderr, "carteo: cannot write %s: %s\n", args->out.c_str(), error.c_str());
    return 1;
  }
  std::printf("%d QSOs written to %s, marked as QSL sent via %c\n", list->Count(),
              args->out.c_str(), args->via);
  // Every text left out, and last their count.
  std::fputs(Utf8FromWindows1252(LeftOutLines(leftOut, leftOut.size())).c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
