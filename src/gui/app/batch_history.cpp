/*
 * Prints the stored print history for the parsed day, one tab-separated line per QSO: when it was
 * printed, how, and its list line. Bad arguments give status 2, and an unflushable standard output
 * gives 1.
 */
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qso_line.h"
#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

int RunHistory(int argc, char** argv) {
  const std::optional<HistoryArgs> args = ParseHistoryArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) {
    std::fputs(CommandUsage(BatchCommand::kHistory).c_str(), stderr);
    return 2;
  }
  auto list = std::make_unique<QsoList>();
  QsoStore store(*list, kCacheFileName);
  for (const PrintedQso& p : store.History(args->day)) {
    std::printf("%s\t%s\t%s\n", p.when.c_str(), p.how.c_str(),
                QsoListLine(p.qso).toLocal8Bit().constData());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
