#pragma once
// The fields a card can show, by the names that its texts' placeholders ("${NAME}") and its block
// columns use: the six texts of a QSO, every field of the field table, and two that the card
// itself gives.

#include <array>
#include <string_view>

#include "model/qso_fields.h"

namespace carteo {

// The six texts, in the record's order; the block's columns show them by default.
inline constexpr std::array<std::string_view, 6> kQsoTextNames = {"CALL",      "DATE",  "TIME",
                                                                  "FREQ_MODE", "POWER", "REPORT"};
// "TNX" when the station's card has arrived, else "PSE"; and the card's own call sign.
inline constexpr std::string_view kQslFieldName = "QSL";
inline constexpr std::string_view kMyCallFieldName = "MYCALL";

inline constexpr std::size_t kCardFieldCount = kQsoTextNames.size() + kQsoFieldCount + 2;

// Every name, in the order a choice of fields lists them: the six texts, the field table, then
// QSL and MYCALL.
constexpr std::array<std::string_view, kCardFieldCount> CardFieldNames() {
  std::array<std::string_view, kCardFieldCount> names{};
  std::size_t n = 0;
  for (const std::string_view name : kQsoTextNames) names[n++] = name;
  for (const QsoFieldRow& row : kQsoFieldRows) names[n++] = row.adifName;
  names[n++] = kQslFieldName;
  names[n++] = kMyCallFieldName;
  return names;
}

inline constexpr std::array<std::string_view, kCardFieldCount> kCardFieldNames = CardFieldNames();

// Whether `name` (upper case, as written) is one of the names above.
constexpr bool IsCardFieldName(std::string_view name) {
  for (const std::string_view known : kCardFieldNames) {
    if (known == name) return true;
  }
  return false;
}

}  // namespace carteo
