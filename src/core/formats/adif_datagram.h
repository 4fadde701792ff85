#pragma once
// ADIF text as a live source sends it: one or more records, with or without a header, tags in any
// letter case, the last <EOR> possibly missing. Each record goes through the ADIF importer's field
// rules; records without a call are left out. A text cut short is refused whole: it ends inside a
// value or a tag, or a record with a call lacks its date or time.

#include <string_view>
#include <vector>

#include "formats/live_qso.h"

namespace carteo {

// At most this many QSOs are taken from one text: a full list's worth.
inline constexpr std::size_t kMaxQsosPerDatagram = 1000;

// Appends the text's QSOs to `out`, or refuses the whole text (kAdifValueCut, kAdifTagCut,
// kNoDateTime, kNoQso) and appends nothing.
LiveRefusal DecodeAdifText(std::string_view text, std::vector<LiveQso>& out);

}  // namespace carteo
