// Runs every importer over arbitrary bytes: the first byte picks the importer and the filter, the
// rest is the file. Checks the list's invariants, that the ADIF reader's tag never outgrows its
// buffer, and that an ADIF import gives the same whether the file arrives whole or in small pieces.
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

// Hands out the bytes in pieces of 1 to 7, so lines cross the text source's reads everywhere.
class PieceReader : public carteo::ByteReader {
 public:
  explicit PieceReader(std::string_view data) : data_(data) {}
  std::size_t Read(void* dst, std::size_t n) override {
    std::size_t k = 1 + (pos_ + data_.size()) % 7;
    if (k > n) k = n;
    if (k > data_.size() - pos_) k = data_.size() - pos_;
    if (k > 0) std::memcpy(dst, data_.data() + pos_, k);
    pos_ += k;
    return k;
  }
  bool Failed() const override { return false; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Some runs start near the capacity, so the limits are reached.
std::unique_ptr<carteo::QSOList> StartList(std::uint8_t choice) {
  auto list = std::make_unique<carteo::QSOList>();
  if (choice & 0x80) {
    for (int i = 0; i < 995; ++i) list->Append({"X", "", "", "", "", ""});
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  auto list = StartList(choice);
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
      // The same QSOs and message however the file's bytes arrive.
      auto again = StartList(choice);
      PieceReader pieces(file);
      carteo::ImportTextSource piecesSource(pieces);
      carteo::RecordingMessages piecesMessages;
      carteo::ImportAdif(piecesSource, filter, *again, progress, piecesMessages);
      if (again->count != list->count || piecesMessages.texts != messages.texts ||
          std::memcmp(again->records, list->records,
                      sizeof(carteo::QSORecord) * static_cast<std::size_t>(list->count)) != 0) {
        std::abort();
      }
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
