#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/app_state.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "store/qso_store.h"

namespace carteo {

int RunClearQsos(int argc, char**) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kClear).c_str(), stderr);
    return 2;
  }
  // The list is emptied in the store, whatever other programs added before, and the cache file
  // goes; no cache file is an empty list already.
  auto list = std::make_unique<QsoList>();
  QsoStore store(*list, kCacheFileName);
  const StoreResult cleared = store.Change([](QsoList& l) { l.Clear(); }, CacheMirror::kDelete);
  if (!cleared.ok) {
    std::fprintf(stderr, "%s\n", cleared.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace carteo
