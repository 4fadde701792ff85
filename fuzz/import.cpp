// Runs every importer over arbitrary bytes: the first byte picks the importer and the filter, the
// rest is the file. Checks the list's invariants and that the ADIF reader's tag never outgrows its
// buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/message_sink.h"
#include "import/adif_importer.h"
#include "import/count_line.h"
#include "import/import_flow.h"
#include "import/logeqf_importer.h"
#include "import/text_source.h"
#include "import/tr_importer.h"
#include "import/yplog_importer.h"

namespace {

class NoProgress : public carteo::ProgressSink {
 public:
  void SetText(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  auto list = std::make_unique<carteo::QSOList>();
  // Some runs start near the capacity, so the limits are reached.
  if (choice & 0x80) {
    for (int i = 0; i < 995; ++i) list->Append({"X", "", "", "", "", ""});
  }
  carteo::MemoryReader in(file);
  carteo::ImportTextSource source(in);
  NoProgress progress;
  carteo::RecordingMessages messages;
  switch (choice & 3) {
    case 0: {
      carteo::ImportFilter filter;
      filter.sentChoice = (choice & 4) ? '*' : 'N';
      filter.dateOn = (choice & 8) != 0;
      filter.minDate = 20020315;
      filter.rangeOn = (choice & 16) != 0;
      filter.first = 1;
      filter.last = 3;
      carteo::ImportAdif(source, filter, *list, progress, messages);
      break;
    }
    case 1: {
      std::string line;
      if (carteo::ReadYPLogLabelHeader(source, line, messages)) {
        carteo::ImportYPLogLabels(source, line, *list, progress);
      }
      break;
    }
    case 2:
      carteo::ImportTRLabels(source, *list, progress);
      break;
    default:
      carteo::ImportLogEqf(source, *list, progress);
      break;
  }
  carteo::DropTrailingDuplicate(*list, progress, carteo::CountWording::kInFile);
  if (list->count < 0 || list->count > carteo::QSOList::kCapacity) std::abort();
  for (int i = 0; i < list->count; ++i) {
    const carteo::QSORecord& r = list->records[i];
    for (const char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) {
      if (std::memchr(f, 0, carteo::QSORecord::kFieldSize) == nullptr) std::abort();
    }
  }
  if (messages.texts.size() > 1) std::abort();
  return 0;
}
