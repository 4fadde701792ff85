/*
 * Runs the batch PNG export through the shared RunExport, with the command, the print way to note
 * and a lambda that renders the pages.
 */
#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "render/page_export.h"

namespace carteo {

int RunExportPng(int argc, char** argv) {
  return RunExport(argc, argv, BatchCommand::kExportPng, PrintWay::kPng, false,
                   [](ExportSession& s, const ExportArgs& args, QString* error) {
                     return ExportPng(s.doc(), s.app().qsos, s.app().qsoStyle, s.messages,
                                      args.paper, QString::fromLocal8Bit(args.out), error,
                                      args.start);
                   });
}

}  // namespace carteo
