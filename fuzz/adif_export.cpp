// Exports arbitrary bytes, read as a QSO cache file, as an ADIF file: every tag's length matches
// the bytes of its value and there is one record per QSO. Carteo's own ADIF importer must read
// the file back to as many QSOs, less the doubles, with the same calls and reports where it can:
// it skips control characters and bytes from 0x80 without counting them, so the read-back is
// checked for lists whose calls and reports are printable ASCII. The other texts go out only as
// the values they were read as, or are left out; every text left out is named with its QSO.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/byte_stream.h"
#include "base/fixed_text.h"
#include "formats/adif_importer.h"
#include "formats/adif_writer.h"
#include "formats/qso_cache.h"

namespace {

// Walks the tags after the header by their lengths; the number of records, or -1 when a tag or a
// length is malformed.
int CountRecords(std::string_view file) {
  std::size_t at = file.find("<EOH>\n");
  if (at == std::string_view::npos) return -1;
  at += 6;
  int records = 0;
  while (at < file.size()) {
    if (file.substr(at, 6) == "<EOR>\n") {
      ++records;
      at += 6;
      continue;
    }
    if (file[at] != '<') return -1;
    const std::size_t colon = file.find(':', at);
    const std::size_t close = file.find('>', at);
    if (colon == std::string_view::npos || close == std::string_view::npos || close < colon) {
      return -1;
    }
    std::size_t length = 0;
    for (std::size_t i = colon + 1; i < close; ++i) {
      if (file[i] < '0' || file[i] > '9') return -1;
      length = length * 10 + static_cast<std::size_t>(file[i] - '0');
    }
    at = close + 1 + length;
    if (at >= file.size() || file[at] != ' ') return -1;
    ++at;
  }
  return records;
}

bool Printable(std::string_view text) {
  for (char c : text) {
    if (c < 32 || c > 126) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carteo;
  auto list = std::make_unique<QsoList>();
  DecodeQsoCache(std::string_view(reinterpret_cast<const char*>(data), size), *list);
  AdifExportOptions options;
  options.via = 'D';
  options.programVersion = "1.0.0";
  options.now = {2026, 12, 31, 23, 59, 59};
  const AdifExport exported = MakeAdifExport(*list, options);
  const std::string& file = exported.bytes;
  if (CountRecords(file) != list->Count()) std::abort();
  int last = 0;
  for (const AdifLeftOut& l : exported.leftOut) {
    if (l.qso < last || l.qso >= list->Count()) std::abort();
    const QsoRecord& r = *list->At(l.qso);
    if (l.call != TextOf(r.call) || l.text.empty()) std::abort();
    last = l.qso;
  }

  for (int i = 0; i < list->Count(); ++i) {
    const QsoRecord& r = *list->At(i);
    for (std::string_view t : {TextOf(r.call), TextOf(r.report)}) {
      if (!Printable(t)) return 0;
    }
  }
  auto back = std::make_unique<QsoList>();
  MemoryReader in(file);
  ImportTextSource source(in);
  RecordingProgress progress;
  ImportFilter any;
  any.sentChoice = '*';
  const ImportReport report = AdifImporter(any).Read(source, *back, progress);
  if (report.error != ImportError::kNone) std::abort();
  // A QSO that reads back as a contact read before it is left out as a double, so the list read
  // back is the list, in its order, less the doubles.
  if (back->Count() + report.skipped != list->Count()) std::abort();
  int i = 0;
  for (int j = 0; j < back->Count(); ++j, ++i) {
    const QsoRecord& b = *back->At(j);
    while (i < list->Count() && (TextOf(list->At(i)->call) != TextOf(b.call) ||
                                 TextOf(list->At(i)->report) != TextOf(b.report))) {
      ++i;
    }
    if (i == list->Count()) std::abort();
  }
  return 0;
}
