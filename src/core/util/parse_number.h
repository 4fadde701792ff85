#pragma once
// Numbers in files and dialogs are read as the C library's atoi does: leading white space, an
// optional sign, then decimal digits up to the first other character.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace carteo {

struct ParsedNumber {
  std::int32_t value = 0;
  std::size_t end = 0;  // index just past the last digit
};

// The leading number of `s`, or nothing when no digit follows the blanks and sign. Values beyond
// the 32-bit range saturate.
std::optional<ParsedNumber> ParseLeadingInt(std::string_view s);

// The leading hexadecimal digits of `s` (either case) as a 32-bit value, or nothing when `s` does
// not start with a hex digit. Longer runs keep the low 32 bits.
std::optional<ParsedNumber> ParseLeadingHex(std::string_view s);

}  // namespace carteo
