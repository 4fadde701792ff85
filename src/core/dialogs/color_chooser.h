#pragma once
// The colour chooser behind the small colour buttons and the "Set Background Color" buttons, and
// how colour boxes preview the colours they hold.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/colour.h"
#include "dialogs/choosers.h"
#include "dialogs/control_port.h"
#include "dialogs/data_exchange.h"

namespace carteo {

// Opens the chooser on `value` with the application's custom colours; on OK `value` takes the
// chosen colour and box `box` shows it. The custom colours may change whatever the outcome.
template <class Field>
void ChooseColor(ControlPort<Field>& controls, ColorChooser& chooser, CustomColors& customColors,
                 Field box, Colour& value) {
  const auto chosen = chooser.Choose(value, customColors);
  if (!chosen) return;
  value = *chosen;
  controls.SetText(box, FormatInt(static_cast<std::int32_t>(value.bgr())));
  controls.Invalidate(box);
}

// The colours a box is painted in: its text and behind it; an empty member leaves the usual one.
struct BoxColors {
  std::optional<Colour> text;
  std::optional<Colour> background;
  friend bool operator==(const BoxColors&, const BoxColors&) = default;
};

// The colour a box's text names at this moment, read as an unsigned decimal (0 when it holds no
// number).
Colour TypedColor(std::string_view text);
// A Color box whose text is drawn in the colour it names.
BoxColors TypedTextColorPreview(std::string_view text);
// A background colour box that shows the colour it names behind its text.
BoxColors TypedBackgroundPreview(std::string_view text);

}  // namespace carteo
