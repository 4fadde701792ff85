#include "formats/adif_fields.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "formats/adif_bands.h"
#include "formats/conversions.h"

namespace carteo {

namespace {

// ADIF's bands but sub-millimetre: it has no number to be written with, and its range would claim
// every large number read as MHz.
constexpr bool IsReadableBand(const AdifBand& band) {
  return band.name != kSubmillimetreBand;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return !s.empty();
}

// The value of one to four digits.
int DigitsValue(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void AppendDigits(std::string& out, int value, int width) {
  char digits[12];
  const auto res = std::to_chars(digits, digits + sizeof digits, value);
  for (int pad = width - static_cast<int>(res.ptr - digits); pad > 0; --pad) out.push_back('0');
  out.append(digits, res.ptr);
}

const AdifBand* BandAt(double mhz) {
  for (const AdifBand& b : kAdifBands) {
    if (IsReadableBand(b) && mhz >= b.lower && mhz <= b.upper) return &b;
  }
  return nullptr;
}

// The band that `text` names: 20m as ADIF writes it, or 20mtr as the TR label importer stores it.
std::optional<AdifFrequency> ReadBand(std::string_view text) {
  for (const AdifBand& b : kAdifBands) {
    if (IsReadableBand(b) && EqualsIgnoringCase(text, b.name)) {
      return AdifFrequency{FrequencyField::kBand, std::string(text)};
    }
  }
  if (!EndsWithIgnoringCase(text, "mtr")) return std::nullopt;
  const std::string_view metres = text.substr(0, text.size() - 2);  // 20mtr gives 20m
  const std::string_view count = metres.substr(0, metres.size() - 1);
  if (!IsPlainNumber(count)) return std::nullopt;
  for (const AdifBand& b : kAdifBands) {
    if (IsReadableBand(b) && EqualsIgnoringCase(metres, b.name)) {
      return AdifFrequency{FrequencyField::kBand, std::string(count) + "M"};
    }
  }
  return std::nullopt;
}

// The digits of a plain number moved by `shift` places towards the left (a division by 10 to the
// power `shift`) or the right, written without needless zeros: 14025 shifted by 3 gives 14.025.
std::string ShiftDecimalPoint(std::string_view number, int shift) {
  const std::size_t point = number.find('.');
  std::string digits(number.substr(0, point));
  int integerDigits = static_cast<int>(digits.size());
  if (point != std::string_view::npos) digits.append(number.substr(point + 1));
  integerDigits -= shift;
  if (integerDigits <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
    integerDigits = 1;
  } else if (integerDigits > static_cast<int>(digits.size())) {
    digits.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(integerDigits));
  std::string fraction = digits.substr(static_cast<std::size_t>(integerDigits));
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole.erase(0, firstNonZero == std::string::npos ? whole.size() - 1 : firstNonZero);
  const std::size_t lastNonZero = fraction.find_last_not_of('0');
  fraction.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

double Divided(double value, int shift) {
  // A division, not a multiplication by a tenth's power, so that 3500 kHz is exactly 3.5 MHz.
  switch (shift) {
    case 6:
      return value / 1e6;
    case 3:
      return value / 1e3;
    case -3:
      return value * 1e3;
    default:
      return value;
  }
}

}  // namespace

std::optional<CalendarDate> ReadCardDate(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos || dash < 1 || dash > 2) return std::nullopt;
  const std::string_view day = text.substr(0, dash);
  const std::string_view rest = text.substr(dash + 1);
  if (rest.size() != 6 || rest[3] != '-') return std::nullopt;
  const std::string_view year = rest.substr(4);
  if (!AllDigits(day) || !AllDigits(year)) return std::nullopt;
  CalendarDate date;
  for (int m = 0; m < 12; ++m) {
    if (EqualsIgnoringCase(rest.substr(0, 3), kMonthAbbreviations[m])) date.month = m + 1;
  }
  if (date.month == 0) return std::nullopt;
  const int yy = DigitsValue(year);
  date.year = yy < 80 ? 2000 + yy : 1900 + yy;
  date.day = DigitsValue(day);
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

CalendarDate NextDay(CalendarDate date) {
  if (++date.day <= DaysInMonth(date.year, date.month)) return date;
  date.day = 1;
  if (++date.month <= 12) return date;
  date.month = 1;
  ++date.year;
  return date;
}

std::string AdifDate(CalendarDate date) {
  std::string out;
  AppendDigits(out, date.year, 4);
  AppendDigits(out, date.month, 2);
  AppendDigits(out, date.day, 2);
  return out;
}

std::optional<AdifTime> ReadCardTime(std::string_view text) {
  std::string hhmm;
  if (text.size() == 5 && text[2] == ':') {
    hhmm.append(text.substr(0, 2)).append(text.substr(3));
  } else if (text.size() == 4) {
    hhmm.assign(text);
  }
  if (!AllDigits(hhmm)) return std::nullopt;
  const int hours = DigitsValue(hhmm.substr(0, 2));
  const int minutes = DigitsValue(hhmm.substr(2));
  if (hours == 24 && minutes == 0) return AdifTime{"0000", true};
  if (hours > 23 || minutes > 59) return std::nullopt;
  return AdifTime{hhmm, false};
}

std::optional<FreqModeParts> SplitFreqMode(std::string_view text) {
  if (text.empty()) return FreqModeParts{};
  constexpr std::string_view kTransferJoint = " / ";
  const std::size_t joint = text.find(kTransferJoint);
  if (joint != std::string_view::npos) {
    return FreqModeParts{text.substr(0, joint), text.substr(joint + kTransferJoint.size())};
  }
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  return FreqModeParts{text.substr(0, blank), text.substr(blank + 1)};
}

bool IsPlainNumber(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return AllDigits(text);
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(point + 1);
  return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction)) &&
         text.size() > 1;
}

std::optional<AdifFrequency> ReadFrequency(std::string_view text) {
  if (std::optional<AdifFrequency> band = ReadBand(text)) return band;

  // The number, blanks, and a unit (the places to move the decimal point by to reach MHz).
  const std::size_t numberEnd = text.find_first_not_of("0123456789.");
  const std::string_view number = text.substr(0, numberEnd);
  if (!IsPlainNumber(number)) return std::nullopt;
  std::string_view unit = numberEnd == std::string_view::npos ? "" : text.substr(numberEnd);
  unit.remove_prefix(std::min(unit.find_first_not_of(' '), unit.size()));
  struct Unit {
    std::string_view name;
    int shift;
  };
  constexpr Unit kUnits[] = {{"hz", 6}, {"khz", 3}, {"mhz", 0}, {"ghz", -3}};
  std::optional<int> shift;
  for (const Unit& u : kUnits) {
    if (EqualsIgnoringCase(unit, u.name)) shift = u.shift;
  }
  if (!unit.empty() && !shift) return std::nullopt;

  double value = 0;
  // from_chars wants a digit first; ".5" is read as "0.5". (Appended to a "0" of its own: GCC 12
  // at -O3 takes "0" + std::string(...) for an overlapping copy, -Wrestrict.)
  const std::string digits =
      number.front() == '.' ? std::string("0").append(number) : std::string(number);
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (value <= 0) return std::nullopt;
  if (!shift) {
    // The lowest reading inside a band: Hz before kHz before MHz.
    for (int s : {6, 3, 0}) {
      if (BandAt(Divided(value, s)) != nullptr) {
        shift = s;
        break;
      }
    }
    if (!shift) shift = value < 1e3 ? 0 : value < 1e6 ? 3 : 6;
    if (*shift == 0) return AdifFrequency{FrequencyField::kFreq, std::string(number)};
  }
  return AdifFrequency{FrequencyField::kFreq, ShiftDecimalPoint(number, *shift)};
}

}  // namespace carteo
