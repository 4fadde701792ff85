#pragma once
// Numbers in files and dialogs are read as the C library's atoi does: leading white space, an
// optional sign, then decimal digits up to the first other character.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace carteo {

struct ParsedNumber {
  std::int32_t value = 0;
  std::size_t end = 0;  // index just past the last digit
};

// The leading number of `s`, or nothing when no digit follows the blanks and sign. Values beyond
// the 32-bit range saturate. Inline: importers read one for every tag of a file.
inline std::optional<ParsedNumber> ParseLeadingInt(std::string_view s) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Nine digits can't go beyond the range; only longer numbers need the check.
  std::uint32_t head = 0;
  for (const std::size_t stop = s.size() - i < 9 ? s.size() : i + 9; i < stop && isDigit(s[i]);
       ++i) {
    head = head * 10 + static_cast<std::uint32_t>(s[i] - '0');
  }
  std::int64_t magnitude = head;
  for (; i < s.size() && isDigit(s[i]); ++i) {
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > kMax + 1) magnitude = kMax + 1;
  }
  std::int64_t v = negative ? -magnitude : magnitude;
  if (v > kMax) v = kMax;
  return ParsedNumber{static_cast<std::int32_t>(v), i};
}

// A date written YYYYMMDD as a number: the leading number of `s`, 0 when it has none. Eight plain
// digits, as logs write a date, are read in one unrolled pass: an import tests the date of every
// record.
inline std::int32_t DateNumber(std::string_view s) {
  if (s.size() == 8) {
    std::uint32_t value = 0;
    bool digits = true;
    for (const char c : s) {
      const std::uint32_t d = static_cast<unsigned char>(c) - std::uint32_t{'0'};
      digits &= d < 10;
      value = value * 10 + d;
    }
    if (digits) return static_cast<std::int32_t>(value);
  }
  const auto parsed = ParseLeadingInt(s);
  return parsed ? parsed->value : 0;
}

// `s` when it is decimal digits alone (no blanks, no sign), as a number; values beyond the 32-bit
// range saturate.
inline std::optional<std::int32_t> ParseDigits(std::string_view s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return ParseLeadingInt(s)->value;
}

// The leading hexadecimal digits of `s` (either case) as a 32-bit value, or nothing when `s` does
// not start with a hex digit. Longer runs keep the low 32 bits.
std::optional<ParsedNumber> ParseLeadingHex(std::string_view s);

}  // namespace carteo
