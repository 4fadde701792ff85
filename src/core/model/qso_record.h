#pragma once
// One contact: six NUL-terminated 8-bit texts of 20 bytes each, 120 bytes with nothing between
// them. This is the byte layout of the cache file's records.

#include <array>
#include <string_view>

#include "base/fixed_text.h"

namespace carteo {

struct QsoRecord {
  static constexpr int kFieldSize = 20;
  char call[kFieldSize];
  char date[kFieldSize];
  char time[kFieldSize];
  char freqMode[kFieldSize];
  char power[kFieldSize];  // exactly one blank: no power given
  char report[kFieldSize];
};
static_assert(sizeof(QsoRecord) == 120, "QSORecord is stored as 120 raw bytes");

// The six texts of a record, in field order.
inline std::array<std::string_view, 6> FieldTexts(const QsoRecord& r) {
  return {TextOf(r.call),     TextOf(r.date),  TextOf(r.time),
          TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)};
}

// The six texts of a record, in field order, as the list's operations take them.
struct QsoTexts {
  std::string_view call, date, time, freqMode, power, report;
};

}  // namespace carteo
