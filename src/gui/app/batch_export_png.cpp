#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "render/page_export.h"

namespace carteo {

int RunExportPng(int argc, char** argv) {
  return RunExport(argc, argv, BatchCommand::kExportPng, false,
                   [](ExportSession& s, const QString& prefix, QString* error) {
                     return ExportPng(s.doc(), s.app().qsos, s.app().qsoStyle, s.messages, prefix,
                                      error);
                   });
}

}  // namespace carteo
