/*
 * Moves import options between a profile, the dialog's text controls and the filter an import
 * applies. RememberedImportOptions and RememberImportOptions read and write one profile section.
 * ToControls fills the controls from the values, and FromControls checks them back field by field.
 * MakeFilter turns the checked values into an ImportFilter, whose TakeInRange is then called once
 * per record.
 */
#include "formats/import_options.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/parse_number.h"

namespace carteo {

namespace {

// Pins a 64-bit result at the int32 limits instead of wrapping, so MakeFilter's arithmetic can't
// overflow whatever the fields hold.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// An edit's text as an integer: blanks, an optional sign, digits, blanks, and nothing else.
std::optional<std::int32_t> ParseIntegerBox(std::string_view text) {
  const auto parsed = ParseLeadingInt(text);
  if (!parsed) return std::nullopt;
  // Only blanks may follow the number: "12 " gives 12, "12a" gives nothing.
  for (std::size_t i = parsed->end; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return std::nullopt;
  }
  return parsed->value;
}

std::string RangeMessage(std::int32_t low, std::int32_t high) {
  return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) +
         ".";
}

// Reads one numeric edit and checks it against [low, high].
std::optional<ImportOptionsError> ExchangeInt(std::string_view text, ImportOptionsField field,
                                              std::int32_t low, std::int32_t high,
                                              std::int32_t& out) {
  const auto value = ParseIntegerBox(text);
  if (!value) return ImportOptionsError{"Please enter an integer.", field};
  // The message names the bounds, so a refused range-to shows bounds derived from range-from. The
  // output is written only on success.
  if (*value < low || *value > high) return ImportOptionsError{RangeMessage(low, high), field};
  out = *value;
  return std::nullopt;
}

constexpr const char* kSentKey = "QSL Sent";
constexpr const char* kDateOnKey = "Date On";
constexpr const char* kYearKey = "Year";
constexpr const char* kMonthKey = "Month";
constexpr const char* kDayKey = "Day";

}  // namespace

ImportOptions RememberedImportOptions(Profile& profile, const ImportOptions& initial) {
  ImportOptions o = initial;
  const std::string sent = profile.GetString(kImportOptionsSection, kSentKey, "");
  // A remembered choice counts only if it is one character carried by a sent button; otherwise the
  // initial choice stays.
  for (const SentButton& b : kSentButtons) {
    if (sent.size() == 1 && sent[0] == b.choice) o.m_sentChoice = b.choice;
  }
  const std::int32_t year = profile.GetInt(kImportOptionsSection, kYearKey, initial.m_year);
  const std::int32_t month = profile.GetInt(kImportOptionsSection, kMonthKey, initial.m_month);
  const std::int32_t day = profile.GetInt(kImportOptionsSection, kDayKey, initial.m_day);
  // The three date fields and the date switch are taken together or not at all. One stored field
  // out of range keeps the whole initial date.
  if (year >= kFirstFilterYear && year <= kLastFilterYear && month >= 1 && month <= 12 &&
      day >= 1 && day <= 31) {
    o.m_year = year;
    o.m_month = month;
    o.m_day = day;
    o.m_dateOn = profile.GetInt(kImportOptionsSection, kDateOnKey, initial.m_dateOn) != 0 ? 1 : 0;
  }
  return o;
}

void RememberImportOptions(Profile& profile, const ImportOptions& options) {
  profile.WriteString(kImportOptionsSection, kSentKey, std::string(1, options.m_sentChoice));
  profile.WriteInt(kImportOptionsSection, kDateOnKey, options.m_dateOn != 0 ? 1 : 0);
  profile.WriteInt(kImportOptionsSection, kYearKey, options.m_year);
  profile.WriteInt(kImportOptionsSection, kMonthKey, options.m_month);
  profile.WriteInt(kImportOptionsSection, kDayKey, options.m_day);
}

// Called once per record in order. Passed is this record's zero-based index, compared with first
// and last, then advanced without wrapping past the int32 maximum. For range 1 to 1000, the first
// 1000 calls return true.
bool ImportFilter::TakeInRange() {
  if (!rangeOn) return true;
  const bool inRange = first <= passed && passed <= last;
  if (passed < std::numeric_limits<std::int32_t>::max()) ++passed;
  return inRange;
}

void ImportOptionsControls::ApplyEnablingRules() {
  dateEditsEnabled = dateOn;
  rangeEditsEnabled = rangeOn;
}

ImportOptions ImportOptions::AdifInitial() {
  ImportOptions o;
  o.m_sentChoice = 'N';
  o.m_day = 1;
  o.m_month = 1;
  o.m_year = 2000;
  o.m_dateOn = 0;
  o.m_rangeOn = 0;
  o.m_rangeFrom = 1;
  o.m_rangeTo = 1000;
  return o;
}

ImportOptionsControls ImportOptions::ToControls() const {
  ImportOptionsControls c;
  c.day = std::to_string(m_day);
  c.month = std::to_string(m_month);
  c.year = std::to_string(m_year);
  c.dateOn = m_dateOn != 0;
  c.rangeOn = m_rangeOn != 0;
  c.rangeFrom = std::to_string(m_rangeFrom);
  c.rangeTo = std::to_string(m_rangeTo);
  c.includePrinted = m_includePrinted;
  c.sentN = m_sentChoice == 'N';
  c.sentP = m_sentChoice == 'P';
  c.sentR = m_sentChoice == 'R';
  c.sentQ = m_sentChoice == 'Q';
  // A choice that matches none of the four letters shows as the any button.
  c.sentAny = !c.sentN && !c.sentP && !c.sentR && !c.sentQ;
  c.ApplyEnablingRules();
  return c;
}

std::optional<ImportOptionsError> ImportOptions::FromControls(const ImportOptionsControls& c) {
  // Checked into a copy, so a refused field leaves every value as it was; Cancel after a refused OK
  // then still gives back the values passed in.
  ImportOptions next = *this;
  // Fields are checked in dialog order, and the first refused one is returned with its field.
  if (auto e = ExchangeInt(c.day, ImportOptionsField::kDayEdit, 1, 31, next.m_day)) return e;
  if (auto e = ExchangeInt(c.month, ImportOptionsField::kMonthEdit, 1, 12, next.m_month)) return e;
  if (auto e = ExchangeInt(c.year, ImportOptionsField::kYearEdit, kFirstFilterYear, kLastFilterYear,
                           next.m_year)) {
    return e;
  }
  next.m_dateOn = c.dateOn ? 1 : 0;
  next.m_rangeOn = c.rangeOn ? 1 : 0;
  next.m_includePrinted = c.includePrinted;
  // Range-from must be checked before range-to, because range-to's bounds come from it. With from
  // 5, range-to must lie in 5..1004.
  if (auto e =
          ExchangeInt(c.rangeFrom, ImportOptionsField::kRangeFromEdit, 1, 99999, next.m_rangeFrom))
    return e;
  // At most 1000 QSOs, the capacity of the list.
  if (auto e = ExchangeInt(c.rangeTo, ImportOptionsField::kRangeToEdit, next.m_rangeFrom,
                           next.m_rangeFrom + 999, next.m_rangeTo)) {
    return e;
  }
  *this = next;
  return std::nullopt;
}

// A field that is not a sent button leaves the choice unchanged.
void ImportOptions::ClickSent(ImportOptionsField button) {
  for (const SentButton& b : kSentButtons) {
    if (b.field == button) m_sentChoice = b.choice;
  }
}

ImportFilter ImportOptions::MakeFilter() const {
  ImportFilter f;
  f.sentChoice = m_sentChoice;
  f.dateOn = m_dateOn != 0;
  // Packs the date as YYYYMMDD: year 2000, month 1, day 1 gives 20000101, and later valid dates
  // give larger numbers.
  f.minDate = Clamp32(std::int64_t{m_year} * 10000 + std::int64_t{m_month} * 100 + m_day);
  f.rangeOn = m_rangeOn != 0;
  // The one-based range is made zero-based to match passed, which starts at 0 in each new filter.
  f.first = Clamp32(std::int64_t{m_rangeFrom} - 1);
  f.last = Clamp32(std::int64_t{m_rangeTo} - 1);
  f.passed = 0;
  return f;
}

}  // namespace carteo
