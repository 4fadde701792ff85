#include "app/batch.h"
#include "app/batch_commands.h"

namespace carteo {

// Each command lives in its own batch_*.cpp.
std::optional<int> RunAnyCommand(BatchCommand command, int argc, char** argv) {
  switch (command) {
    case BatchCommand::kExportPdf:
      return RunExportPdf(argc, argv);
    case BatchCommand::kExportPng:
      return RunExportPng(argc, argv);
    case BatchCommand::kExportLabels:
      return RunExportLabels(argc, argv);
    case BatchCommand::kExportCards:
      return RunExportCards(argc, argv);
    case BatchCommand::kExportAdif:
      return RunExportAdif(argc, argv);
    case BatchCommand::kSend:
      return RunSend(argc, argv);
    case BatchCommand::kListen:
      return RunListen(argc, argv);
    case BatchCommand::kPrintDefaultCard:
      return RunPrintDefaultCard(argc, argv);
    case BatchCommand::kInstallDesktopFiles:
      return RunInstallDesktopFiles(argc, argv);
    default:
      // The commands that read and write files only run alike in either program.
      return RunFileCommand(command, argc, argv);
  }
}

}  // namespace carteo
