#include "dialogs/color_chooser.h"

#include "base/parse_number.h"
#include "dialogs/data_exchange.h"

namespace carteo {

void ChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors, int box,
                 COLORREF& value) {
  const auto chosen = chooser.Choose(value, customColors);
  if (!chosen) return;
  value = *chosen;
  controls.SetText(box, FormatInt(static_cast<std::int32_t>(value)));
  controls.Invalidate(box);
}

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
