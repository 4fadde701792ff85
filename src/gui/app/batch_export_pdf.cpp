#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "render/page_export.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace carteo {

namespace {
// Qt compresses every PDF page with a fresh zlib state of some 300 KB. The C library would hand
// the freed state back to the system after each page and take it again for the next, faulting
// its pages in every time; this process keeps what it freed instead.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
}  // namespace

int RunExportPdf(int argc, char** argv) {
  KeepFreedMemory();
  return RunExport(argc, argv, BatchCommand::kExportPdf, true,
                   [](ExportSession& s, const ExportArgs& args, QString* error) {
                     return ExportPdf(s.doc(), s.app().qsos, s.app().qsoStyle, s.messages,
                                      args.paper, QString::fromLocal8Bit(args.out), error,
                                      args.start);
                   });
}

}  // namespace carteo
