#include "formats/adif_datagram.h"

#include <algorithm>
#include <utility>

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
  bool partial = false;  // a record with a call lacks its date or time
  // The record's bytes start after the last record end or the header; the last record may run to
  // the end of the text.
  std::size_t begin = 0;
  // Just past the last tag or value read; a value that no field takes is passed over by its
  // declared length, as a '<' inside it is no tag.
  std::size_t read = 0;
  std::size_t valueEnd = 0;
  const auto readUpTo = [&] {
    read = std::max(valueEnd, static_cast<std::size_t>(reader.Offset()) + 1);
  };
  const auto recordEnds = [&](std::size_t end) {
    end = std::min(end, text.size());
    begin = std::min(begin, end);
    if (rec.call.length > 0) {
      LiveQso qso = LiveQsoFromRecord(rec, text.substr(begin, end - begin));
      if (!IsWholeQso(qso)) {
        partial = true;
      } else if (qsos.size() < kMaxQsosPerDatagram) {
        qsos.push_back(std::move(qso));
      }
    }
    rec.Clear();
    fieldsRead = false;
    begin = end;
  };
  // Tags are read from the first on: a header's own tags match no field, and its end starts the
  // first record afresh.
  while (reader.ReadTag()) {
    valueEnd = 0;
    readUpTo();
    valueEnd = read + static_cast<std::size_t>(std::max(reader.FieldLength(), 0));
    if (reader.TagName() == "EOH") {
      rec.Clear();
      fieldsRead = false;
      begin = read;
      continue;
    }
    switch (ReadAdifField(reader, rec)) {
      case AdifFieldResult::kRecordEnd:
        recordEnds(read);
        break;
      case AdifFieldResult::kValueCut:
        return LiveRefusal::kAdifValueCut;
      case AdifFieldResult::kField:
        readUpTo();
        fieldsRead = true;
        break;
    }
  }
  // A '<' after the last tag or value that no tag came of: the text was cut inside the tag, and
  // the field it began is lost.
  if (text.find('<', read) != std::string_view::npos) return LiveRefusal::kAdifTagCut;
  if (fieldsRead) recordEnds(text.size());
  if (partial) return LiveRefusal::kNoDateTime;
  if (qsos.empty()) return LiveRefusal::kNoQso;
  out.insert(out.end(), qsos.begin(), qsos.end());
  return LiveRefusal::kNone;
}

}  // namespace carteo
