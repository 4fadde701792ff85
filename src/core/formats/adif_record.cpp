/*
 * Turns a record's fields, as read, into a QSO's card texts. Date and time are converted only when
 * their declared lengths match the expected shapes, and SSB keeps MODE over SUBMODE. ToQso fills
 * the caller's strings and returns views into them and into the record.
 */
#include "formats/adif_record.h"

#include "formats/conversions.h"

namespace carteo {

namespace {

// ADIF's enumerations, the modes among them, are written in any letter case.
bool IsSsb(std::string_view mode) {
  if (mode.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = mode[i];
    // Folds a to z to upper case before comparing, so "ssb" and "Ssb" both match.
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != "SSB"[i]) return false;
  }
  return true;
}

}  // namespace

void AdifRecord::CardTime(std::string& out) const {
  out = time.view();
  // Tests the declared length, not the stored one: declared 4 with "1234" gives "12:34".
  if (timeLength == 4) {
    out.insert(2, 1, ':');
  } else if (timeLength == 6) {
    RoundTime(out);
  }
}

void AdifRecord::CardDate(std::string& out) const {
  out = dateKey.view();
  if (dateLength == 8) ConvertAdifDate(out);
}

std::string_view AdifRecord::CardMode() const {
  return submode.length > 0 && !IsSsb(mode.view()) ? submode.view() : mode.view();
}

QsoTexts AdifRecord::ToQso(AdifQsoTexts& texts) const {
  CardDate(texts.date);
  CardTime(texts.time);
  texts.freqMode.assign(freq.view()).append(1, ' ').append(CardMode());
  return {call.view(), texts.date, texts.time, texts.freqMode, power.view(), report.view()};
}

}  // namespace carteo
