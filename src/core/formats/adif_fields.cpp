#include "formats/adif_fields.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <utility>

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

// The first year that an ADIF date may have.
constexpr int kFirstAdifYear = 1930;

// A transfer that can't fit its frequency and mode with a joint into the 19 places of the list's
// text keeps the frequency's first 15 characters and runs the mode right after them.
constexpr std::size_t kTransferFreqPlaces = 15;
constexpr std::size_t kTransferFreqModePlaces = 19;

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct NumberAndUnit {
  std::string number;     // a plain number (IsPlainNumber)
  std::string_view unit;  // what follows the number and its blanks
};

// A number at the start of `text`, its decimal point a "." or a lone "," as some logs write it
// (7,100000), then blanks and whatever follows as its unit. Nothing when no number begins it.
std::optional<NumberAndUnit> SplitNumberAndUnit(std::string_view text) {
  const std::size_t numberEnd = std::min(text.find_first_not_of("0123456789.,"), text.size());
  std::string number(text.substr(0, numberEnd));
  const std::size_t comma = number.find(',');
  if (comma != std::string::npos && number.find_first_of(".,", comma + 1) == std::string::npos &&
      number.find('.') == std::string::npos) {
    number[comma] = '.';
  }
  if (!IsPlainNumber(number)) return std::nullopt;
  std::string_view unit = text.substr(numberEnd);
  unit.remove_prefix(std::min(unit.find_first_not_of(' '), unit.size()));
  return NumberAndUnit{std::move(number), unit};
}

struct Unit {
  std::string_view name;  // lower case
  int shift;              // the places to move the decimal point by to reach the field's unit
};

// The shift of the unit `name` names in any letter case; nothing for another name.
template <std::size_t N>
std::optional<int> ShiftOfUnit(const Unit (&units)[N], std::string_view name) {
  for (const Unit& u : units) {
    if (EqualsIgnoringCase(name, u.name)) return u.shift;
  }
  return std::nullopt;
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

std::optional<CalendarDate> ReadQsoDate(std::string_view text) {
  CalendarDate date;
  std::string_view year, month, day;
  // YYYYMMDD, or YYYY-MM-DD and YYYY/MM/DD: the year first and its separators in the same places.
  const bool yearFirst = text.size() == 8 && AllDigits(text);
  const bool separated =
      text.size() == 10 && (text[4] == '-' || text[4] == '/') && text[7] == text[4];
  if (yearFirst || separated) {
    const std::size_t step = separated ? 1 : 0;
    year = text.substr(0, 4);
    month = text.substr(4 + step, 2);
    day = text.substr(6 + 2 * step);
  }
  if (!year.empty()) {
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
    date.year = DigitsValue(year);
    date.month = DigitsValue(month);
    if (date.year < kFirstAdifYear || date.month < 1 || date.month > 12) return std::nullopt;
  } else {
    // The card date, D-Mon-YY.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash < 1 || dash > 2) return std::nullopt;
    day = text.substr(0, dash);
    const std::string_view rest = text.substr(dash + 1);
    if (rest.size() != 6 || rest[3] != '-') return std::nullopt;
    year = rest.substr(4);
    if (!AllDigits(day) || !AllDigits(year)) return std::nullopt;
    for (int m = 0; m < 12; ++m) {
      if (EqualsIgnoringCase(rest.substr(0, 3), kMonthAbbreviations[m])) date.month = m + 1;
    }
    if (date.month == 0) return std::nullopt;
    const int yy = DigitsValue(year);
    date.year = yy < 80 ? 2000 + yy : 1900 + yy;
  }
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

std::optional<AdifTime> ReadQsoTime(std::string_view text) {
  // HHMM, or the hours of one or two digits and then ":MM" and maybe ":SS".
  std::string digits;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    if (text.size() != 4) return std::nullopt;
    digits.assign(text);
  } else {
    if (colon < 1 || colon > 2) return std::nullopt;
    if (colon == 1) digits.push_back('0');
    digits.append(text.substr(0, colon));
    std::string_view rest = text.substr(colon);
    if (rest.size() != 3 && (rest.size() != 6 || rest[3] != ':')) return std::nullopt;
    for (; !rest.empty(); rest.remove_prefix(3)) {
      if (rest[0] != ':') return std::nullopt;
      digits.append(rest.substr(1, 2));
    }
  }
  if (!AllDigits(digits)) return std::nullopt;
  const int hours = DigitsValue(digits.substr(0, 2));
  const int minutes = DigitsValue(digits.substr(2, 2));
  const int seconds = digits.size() == 6 ? DigitsValue(digits.substr(4)) : 0;
  if (hours == 24 && minutes == 0 && seconds == 0) {
    return AdifTime{std::string(digits.size(), '0'), true};
  }
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return AdifTime{digits, false};
}

std::optional<FreqModeParts> SplitFreqMode(std::string_view text) {
  if (text.empty()) return FreqModeParts{};
  constexpr std::string_view kTransferJoint = " / ";
  const std::size_t joint = text.find(kTransferJoint);
  if (joint != std::string_view::npos) {
    return FreqModeParts{text.substr(0, joint), text.substr(joint + kTransferJoint.size())};
  }
  const std::size_t blank = text.rfind(' ');
  if (blank != std::string_view::npos) {
    return FreqModeParts{text.substr(0, blank), text.substr(blank + 1)};
  }
  // The transfer's forms for a frequency and mode that don't fit with " / " between them.
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    return FreqModeParts{text.substr(0, slash), text.substr(slash + 1)};
  }
  const std::size_t numberEnd = std::min(text.find_first_not_of("0123456789.,"), text.size());
  if ((numberEnd == kTransferFreqPlaces || text.size() == kTransferFreqModePlaces) &&
      numberEnd < text.size() && IsLetter(text[numberEnd])) {
    return FreqModeParts{text.substr(0, numberEnd), text.substr(numberEnd)};
  }
  return std::nullopt;
}

std::optional<std::string> ReadPower(std::string_view text) {
  // A plain number goes out as written, so that an ADIF import gives the text back.
  if (IsPlainNumber(text)) return std::string(text);
  const std::optional<NumberAndUnit> power = SplitNumberAndUnit(text);
  if (!power) return std::nullopt;
  constexpr Unit kWatts[] = {{"w", 0}, {"mw", 3}, {"kw", -3}};
  const std::optional<int> shift = ShiftOfUnit(kWatts, power->unit);
  if (!shift) return std::nullopt;
  return ShiftDecimalPoint(power->number, *shift);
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

  const std::optional<NumberAndUnit> parts = SplitNumberAndUnit(text);
  if (!parts) return std::nullopt;
  const std::string& number = parts->number;
  constexpr Unit kHertz[] = {{"hz", 6}, {"khz", 3}, {"mhz", 0}, {"ghz", -3}};
  std::optional<int> shift = ShiftOfUnit(kHertz, parts->unit);
  if (!parts->unit.empty() && !shift) return std::nullopt;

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
    if (*shift == 0) return AdifFrequency{FrequencyField::kFreq, number};
  }
  return AdifFrequency{FrequencyField::kFreq, ShiftDecimalPoint(number, *shift)};
}

}  // namespace carteo
