#include "formats/conversions.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "base/parse_number.h"

namespace carteo {

namespace {

// The tried order matters: 160 before 15/17/12/10 and 20 before 2, so 20CW is never 2 metres.
constexpr std::string_view kBands[] = {"160", "80", "75", "40", "30", "20",
                                       "17",  "15", "12", "10", "6",  "2"};

// The number at the start of text[from, to), as scanf's %d reads it; 0 when there is none.
int NumberAt(std::string_view text, std::size_t from, std::size_t to = std::string_view::npos) {
  if (from >= text.size()) return 0;
  const auto parsed =
      ParseLeadingInt(text.substr(from, to == std::string_view::npos ? to : to - from));
  return parsed ? parsed->value : 0;
}

// printf's %0<width>d: the sign counts towards the width, zeros go between sign and digits.
void AppendPadded(std::string& out, int value, int width) {
  const std::int64_t v = value;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(v < 0 ? -v : v);
  char digits[24];
  const auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
  const int count = static_cast<int>(res.ptr - digits);
  if (v < 0) out.push_back('-');
  for (int pad = width - count - (v < 0 ? 1 : 0); pad > 0; --pad) out.push_back('0');
  out.append(digits, res.ptr);
}

// "%d-%s-%02d"
std::string CardDate(int day, int month, int year) {
  std::string out;
  AppendPadded(out, day, 0);
  out.push_back('-');
  out.append(kMonthAbbreviations[month - 1]);
  out.push_back('-');
  AppendPadded(out, year, 2);
  return out;
}

bool IsDateSeparator(char a, char b) {
  return a == b && (a == '/' || a == '-');
}

}  // namespace

void ConvertAdifDate(std::string& text) {
  const int day = NumberAt(text, 6);
  const int month = NumberAt(text, 4, 6);
  const int year = NumberAt(text, 2, 4);
  if (month >= 1 && month <= 12) text = CardDate(day, month, year);
}

void NormalizeDate(std::string& text) {
  if (!text.starts_with("19") && !text.starts_with("20")) return;
  const bool separated = text.size() > 7 && IsDateSeparator(text[4], text[7]);
  const std::size_t monthAt = separated ? 5 : 4;
  const std::size_t dayAt = separated ? 8 : 6;
  const int leading = NumberAt(text, 0);
  if (leading < 1900) return;
  // Without separators the text must begin with eight digits.
  if (!separated && leading < 19000101) return;
  const int day = NumberAt(text, dayAt);
  const int month = NumberAt(text, monthAt, dayAt);
  const int year = NumberAt(text, 2, monthAt);
  if (month >= 1 && month <= 12) text = CardDate(day, month, year);
}

void RoundTime(std::string& text) {
  const int seconds = NumberAt(text, 4);
  // At most two characters each, so the arithmetic below stays small.
  int minutes = NumberAt(text, 2, 4);
  int hours = NumberAt(text, 0, 2);
  if (seconds > 29) {
    ++minutes;
    if (minutes > 59) {
      ++hours;
      minutes -= 60;
    }
  }
  std::string out;
  AppendPadded(out, hours, 2);
  out.push_back(':');
  AppendPadded(out, minutes, 2);
  text = std::move(out);
}

void AddBandUnit(std::string& text) {
  for (std::string_view band : kBands) {
    if (text.starts_with(band)) {
      text.insert(band.size(), "mtr ");
      return;
    }
  }
}

}  // namespace carteo
