#include "util/parse_number.h"

#include <limits>

namespace carteo {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<ParsedNumber> ParseLeadingInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > kMax + 1) magnitude = kMax + 1;
  }
  std::int64_t v = negative ? -magnitude : magnitude;
  if (v > kMax) v = kMax;
  return ParsedNumber{static_cast<std::int32_t>(v), i};
}

std::optional<ParsedNumber> ParseLeadingHex(std::string_view s) {
  std::size_t i = 0;
  std::uint32_t v = 0;
  for (; i < s.size() && HexValue(s[i]) >= 0; ++i)
    v = (v << 4) | static_cast<std::uint32_t>(HexValue(s[i]));
  if (i == 0) return std::nullopt;
  return ParsedNumber{static_cast<std::int32_t>(v), i};
}

}  // namespace carteo
