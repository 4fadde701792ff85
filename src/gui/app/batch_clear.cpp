#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/app_state.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "formats/qso_cache.h"

namespace carteo {

int RunClearQsos(int argc, char**) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kClear).c_str(), stderr);
    return 2;
  }
  // Outside the windowed program the list lives only in the cache file. No cache file is an empty
  // list already; one that stays behind is an error.
  std::error_code ec;
  if (!DeleteQsoCache(kCacheFileName) && std::filesystem::exists(kCacheFileName, ec)) {
    std::fprintf(stderr, "Can't delete %s\n", kCacheFileName);
    return 1;
  }
  return 0;
}

}  // namespace carteo
