#include "dialogs/color_chooser.h"

#include "base/parse_number.h"

namespace carteo {

// As the C library's strtoul reads it, so a typed "-1" names 0xFFFFFFFF.
COLORREF TypedColor(std::string_view text) {
  const auto parsed = ParseLeadingInt(text);
  return parsed ? static_cast<COLORREF>(parsed->value) : 0;
}

BoxColors TypedTextColorPreview(std::string_view text) {
  return {TypedColor(text), std::nullopt};
}

BoxColors TypedBackgroundPreview(std::string_view text) {
  return {std::nullopt, TypedColor(text)};
}

}  // namespace carteo
