#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "render/page_export.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace carteo {

namespace {
// Qt compresses every PDF page with a fresh zlib state of some 300 KB, and the writers' buffers
// grow past the size the C library maps on its own. The library would hand such freed memory
// back to the system and take it again for the next page, faulting its pages in every time (and,
// with writers on several threads, stopping every core to forget the mapping); this process keeps
// what it freed instead.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Setting the trim threshold also fixes the size of what is mapped apart at its default, 128 KB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}
}  // namespace

int RunExportPdf(int argc, char** argv) {
  KeepFreedMemory();
  return RunExport(argc, argv, BatchCommand::kExportPdf, PrintWay::kPdf, true,
                   [](ExportSession& s, const ExportArgs& args, QString* error) {
                     return ExportPdf(s.doc(), s.app().qsos, s.app().qsoStyle, s.messages,
                                      args.paper, QString::fromLocal8Bit(args.out), error,
                                      args.start);
                   });
}

}  // namespace carteo
