#include "formats/adif_datagram.h"

#include <algorithm>

#include "base/byte_stream.h"
#include "formats/adif_reader.h"
#include "formats/text_source.h"

namespace carteo {

LiveRefusal DecodeAdifText(std::string_view text, std::vector<LiveQso>& out) {
  MemoryReader bytes(text);
  ImportTextSource source(bytes);
  AdifReader reader(source);
  reader.Reset();
  std::vector<LiveQso> qsos;
  AdifRecord rec;
  rec.Clear();
  bool fieldsRead = false;
  // The record's bytes start after the last record end or the header; the last record may run to
  // the end of the text.
  std::size_t begin = 0;
  const auto recordEnds = [&](std::size_t end) {
    end = std::min(end, text.size());
    begin = std::min(begin, end);
    if (rec.call.length > 0 && qsos.size() < kMaxQsosPerDatagram) {
      qsos.push_back(LiveQsoFromRecord(rec, text.substr(begin, end - begin)));
    }
    rec.Clear();
    fieldsRead = false;
    begin = end;
  };
  // Tags are read from the first on: a header's own tags match no field, and its end starts the
  // first record afresh.
  while (reader.ReadTag()) {
    if (reader.TagName() == "EOH") {
      rec.Clear();
      fieldsRead = false;
      begin = static_cast<std::size_t>(reader.Offset()) + 1;
      continue;
    }
    switch (ReadAdifField(reader, rec)) {
      case AdifFieldResult::kRecordEnd:
        recordEnds(static_cast<std::size_t>(reader.Offset()) + 1);
        break;
      case AdifFieldResult::kValueCut:
        return LiveRefusal::kAdifValueCut;
      case AdifFieldResult::kField:
        fieldsRead = true;
        break;
    }
  }
  if (fieldsRead) recordEnds(text.size());
  if (qsos.empty()) return LiveRefusal::kNoQso;
  out.insert(out.end(), qsos.begin(), qsos.end());
  return LiveRefusal::kNone;
}

}  // namespace carteo
