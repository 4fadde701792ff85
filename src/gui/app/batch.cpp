#include "app/batch.h"

#include <QCoreApplication>
#include <cstring>
#include <string_view>

#include "app/batch_commands.h"

namespace carteo {

namespace {
struct BatchCommand {
  const char* name;
  int (*run)(int argc, char** argv);  // argv[0] is the command's own name
};

// One line per batch command; each lives in its own batch_*.cpp.
constexpr BatchCommand kCommands[] = {
    {"--print-default-card", RunPrintDefaultCard},
    {"--export-pdf", RunExportPdf},
    {"--export-png", RunExportPng},
    {"--export-adif", RunExportAdif},
    {"--import", RunImportCommand},
    {"--list", RunListQsos},
    {"--clear", RunClearQsos},
    {"--send", RunSend},
    {"--install-desktop-files", RunInstallDesktopFiles},
};
}  // namespace

std::optional<int> RunBatch(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  for (const BatchCommand& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
  }
  return std::nullopt;
}

}  // namespace carteo
