#include "app/batch.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/version.h"

namespace carteo {

namespace {
int Print(std::FILE* stream, const std::string& text, int status) {
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0 ? status : 1;
}
}  // namespace

std::optional<int> RunFileCommand(BatchCommand command, int argc, char** argv) {
  switch (command) {
    case BatchCommand::kImport:
      return RunImportCommand(argc, argv);
    case BatchCommand::kList:
      return RunListQsos(argc, argv);
    case BatchCommand::kSort:
      return RunSortQsos(argc, argv);
    case BatchCommand::kClear:
      return RunClearQsos(argc, argv);
    case BatchCommand::kHistory:
      return RunHistory(argc, argv);
    default:
      return std::nullopt;
  }
}

std::optional<int> RunBatch(int argc, char** argv, BatchRunner run) {
  const std::vector<std::string_view> args = ArgumentsAfterSwitch(argc, argv);
  const ProgramRequest request = ReadProgramArgs(args);
  switch (request.action) {
    case ProgramAction::kWindow:
      return std::nullopt;
    case ProgramAction::kBatch:
      return run(request.command, argc - 1, argv + 1);
    case ProgramAction::kHelp:
      return Print(stdout, UsageText(), 0);
    case ProgramAction::kVersion:
      return Print(stdout, std::string("carteo ") + kVersion + "\n", 0);
    case ProgramAction::kUnknownOption:
      return Print(stderr, UnknownOptionText(request.option), 2);
  }
  return std::nullopt;
}

}  // namespace carteo
