#pragma once
// One contact: six NUL-terminated 8-bit texts of 20 bytes each, which a card prints and the cache
// file stores as its 120-byte records, and every other field that the source gave.

#include <array>
#include <cstddef>
#include <string_view>

#include "base/fixed_text.h"
#include "model/qso_fields.h"

namespace carteo {

struct QsoRecord {
  static constexpr int kFieldSize = 20;
  char call[kFieldSize];
  char date[kFieldSize];
  char time[kFieldSize];
  char freqMode[kFieldSize];
  char power[kFieldSize];  // exactly one blank: no power given
  char report[kFieldSize];
  QsoFields fields;  // UTF-8, beyond the six texts

  bool operator==(const QsoRecord&) const = default;
};
// The six texts' bytes, as the cache file and the transfer records hold them.
inline constexpr std::size_t kQsoTextBytes = 6 * QsoRecord::kFieldSize;

// The six texts of a record, in field order.
inline std::array<std::string_view, 6> FieldTexts(const QsoRecord& r) {
  return {TextOf(r.call),     TextOf(r.date),  TextOf(r.time),
          TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)};
}

// The six texts of a record, in field order, as the list's operations take them.
struct QsoTexts {
  std::string_view call, date, time, freqMode, power, report;
};

inline QsoTexts TextsOf(const QsoRecord& r) {
  return {TextOf(r.call),     TextOf(r.date),  TextOf(r.time),
          TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)};
}

}  // namespace carteo
