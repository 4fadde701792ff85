#include "formats/adif_bands.h"

#include <charconv>
#include <system_error>

namespace carteo {

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string_view BandOfFrequency(std::string_view megahertz) {
  while (!megahertz.empty() && IsBlank(megahertz.front())) megahertz.remove_prefix(1);
  while (!megahertz.empty() && IsBlank(megahertz.back())) megahertz.remove_suffix(1);
  // Plain decimals only: from_chars ignores the locale, and the fixed format takes no exponent
  // and no hexadecimal. An edge written with trailing zeros reads as the same number as the
  // table's edge, so the edges compare exactly.
  double value = 0;
  const char* end = megahertz.data() + megahertz.size();
  const auto [stop, ec] = std::from_chars(megahertz.data(), end, value, std::chars_format::fixed);
  if (megahertz.empty() || ec != std::errc() || stop != end) return {};
  for (const AdifBand& band : kAdifBands) {
    if (value < band.lower) break;
    if (value <= band.upper) return band.name;
  }
  return {};
}

}  // namespace carteo
