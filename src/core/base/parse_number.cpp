#include "base/parse_number.h"

namespace carteo {

namespace {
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

std::optional<ParsedNumber> ParseLeadingHex(std::string_view s) {
  std::size_t i = 0;
  std::uint32_t v = 0;
  for (; i < s.size() && HexValue(s[i]) >= 0; ++i)
    v = (v << 4) | static_cast<std::uint32_t>(HexValue(s[i]));
  if (i == 0) return std::nullopt;
  return ParsedNumber{static_cast<std::int32_t>(v), i};
}

}  // namespace carteo
