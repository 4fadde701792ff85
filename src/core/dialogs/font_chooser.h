#pragma once
// The font of a text element as its dialog holds it, and the font chooser behind the dialogs'
// "Choose Font" buttons. Sizes are points; the chooser speaks heights in hundredths of an inch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

// Weight and italic have no box; only the font chooser changes them.
struct FontValues {
  std::string face;
  std::int32_t size = 0;
  Colour color = Colour{0};
  std::int32_t weight = 400;
  std::int32_t italic = 0;
};

FontValues FontValuesFrom(const TextStyle& style);
void CopyFontValues(const FontValues& values, TextStyle& style);

// The font group of a text element's dialog: the Face, Size and Color boxes, the small colour
// button beside Color and the "Choose Font" button.
template <class Field>
struct FontFields {
  Field face;
  Field size;
  Field color;
  Field colorButton;
  Field chooseButton;
};

// The font group of a dialog with a single font, whose enum names these fields the same way in
// every such dialog.
template <class Field>
inline constexpr FontFields<Field> kFontFieldsOf = {Field::kFace, Field::kSize, Field::kColor,
                                                    Field::kColorButton, Field::kChooseFont};

inline constexpr int kFaceMaxChars = 119;

// `Face: no font named "100" is installed. Type the name of one, or pick one with Choose Font.`
std::string FaceNotInstalledMessage(std::string_view face);

// Face (at most 119 characters), Size and Color. A face typed into the box must be an installed
// font's; the face the box was filled with is taken back as it is, installed or not, so a card
// made where other fonts are installed keeps its faces.
template <class Field>
void ExchangeFont(DataExchange<Field>& dx, const FontFields<Field>& fields, FontValues& font) {
  const std::string filled = font.face;
  dx.Text(fields.face, font.face, kFaceMaxChars);
  if (dx.saving() && !dx.refusal() && font.face != filled &&
      !dx.controls().FontInstalled(font.face)) {
    dx.Refuse(fields.face, FaceNotInstalledMessage(font.face));
  }
  dx.Int(fields.size, font.size);
  dx.Color(fields.color, font.color);
}

// Heights handed to and sizes taken from the chooser; the call sign's variant truncates both ways.
std::int32_t FontHeightForSize(std::int32_t size);
std::int32_t FontSizeForHeight(std::int32_t height);
std::int32_t CallFontHeightForSize(std::int32_t size);
std::int32_t CallFontSizeForHeight(std::int32_t height);

// The chooser shows sizes in points: a height of h hundredths of an inch is h * 0.72 points (the
// sign of a height only tells cell from character height). Nothing for 0, the chooser's default.
std::optional<double> ChooserPointSize(std::int32_t height);
std::int32_t HeightForChooserPoints(double points);
// A weight the chooser takes (1 to 1000); 0 and below ask for the normal weight.
int ChooserWeight(std::int32_t weight);

// The face a choice leaves: the chosen face when the user picked another one than the chooser
// showed for `face`, else `face` itself, so a face the platform only substitutes is kept.
std::string ChosenFace(const std::string& face, const FontChoice& choice);

// Opens the chooser on the font; on OK the font takes the chosen face, size, colour, weight (700
// bold, else 400) and italic (1 or 0). True when it took a choice.
bool TakeChosenFont(FontChooser& chooser, FontValues& font);
// The call sign's variant: no weight or italic handed over or kept, since the call sign is always
// drawn extra bold and upright.
bool TakeChosenCallFont(FontChooser& chooser, FontValues& font);

// Shows the font in its group's Face, Size and Color boxes.
template <class Field>
void ShowFont(ControlPort<Field>& controls, const FontFields<Field>& fields,
              const FontValues& font) {
  controls.SetText(fields.face, font.face);
  controls.SetText(fields.size, FormatInt(font.size));
  controls.SetText(fields.color, FormatInt(static_cast<std::int32_t>(font.color.bgr())));
  for (Field field : {fields.face, fields.size, fields.color}) controls.Invalidate(field);
}

// The "Choose Font" button: the chooser, and on OK the boxes show the chosen font.
template <class Field>
void ChooseFont(ControlPort<Field>& controls, FontChooser& chooser, const FontFields<Field>& fields,
                FontValues& font) {
  if (TakeChosenFont(chooser, font)) ShowFont(controls, fields, font);
}
template <class Field>
void ChooseCallFont(ControlPort<Field>& controls, FontChooser& chooser,
                    const FontFields<Field>& fields, FontValues& font) {
  if (TakeChosenCallFont(chooser, font)) ShowFont(controls, fields, font);
}

}  // namespace carteo
