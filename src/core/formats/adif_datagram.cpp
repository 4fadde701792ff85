#include "formats/adif_datagram.h"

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
  const auto recordEnds = [&] {
    if (rec.call.length > 0 && qsos.size() < kMaxQsosPerDatagram) {
      qsos.push_back(LiveQsoFromRecord(rec));
    }
    rec.Clear();
    fieldsRead = false;
  };
  // Tags are read from the first on: a header's own tags match no field, and its end starts the
  // first record afresh.
  while (reader.ReadTag()) {
    if (reader.TagName() == "EOH") {
      rec.Clear();
      fieldsRead = false;
      continue;
    }
    switch (ReadAdifField(reader, rec)) {
      case AdifFieldResult::kRecordEnd:
        recordEnds();
        break;
      case AdifFieldResult::kValueCut:
        return LiveRefusal::kAdifValueCut;
      case AdifFieldResult::kField:
        fieldsRead = true;
        break;
    }
  }
  if (fieldsRead) recordEnds();
  if (qsos.empty()) return LiveRefusal::kNoQso;
  out.insert(out.end(), qsos.begin(), qsos.end());
  return LiveRefusal::kNone;
}

}  // namespace carteo
