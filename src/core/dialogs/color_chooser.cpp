#include "dialogs/color_chooser.h"

#include "base/parse_number.h"

namespace carteo {

// As the C library's strtoul reads it, so a typed "-1" names 0xFFFFFFFF.
Colour TypedColor(std::string_view text) {
  const auto parsed = ParseLeadingInt(text);
  return parsed ? Colour(static_cast<std::uint32_t>(parsed->value)) : Colour();
}

BoxColors TypedTextColorPreview(std::string_view text) {
  return {TypedColor(text), std::nullopt};
}

BoxColors TypedBackgroundPreview(std::string_view text) {
  return {std::nullopt, TypedColor(text)};
}

}  // namespace carteo
