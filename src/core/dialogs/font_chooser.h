#pragma once
// The font of a text element as its dialog holds it, and the font chooser behind the dialogs'
// "Choose Font" buttons. Sizes are points; the chooser speaks heights in hundredths of an inch.

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

// Weight and italic have no box; only the font chooser changes them.
struct FontValues {
  std::string face;
  std::int32_t size = 0;
  COLORREF color = 0;
  std::int32_t weight = 400;
  std::int32_t italic = 0;
};

FontValues FontValuesFrom(const TextStyle& style);
void CopyFontValues(const FontValues& values, TextStyle& style);

// The ids of a font group's Face, Size and Color boxes.
struct FontBoxes {
  int face;
  int size;
  int color;
};

inline constexpr int kFaceMaxChars = 119;

// Face (at most 119 characters), Size and Color.
void ExchangeFont(DataExchange& dx, const FontBoxes& boxes, FontValues& font);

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

// Opens the chooser on the font; on OK the font takes the chosen face, size, colour, weight (700
// bold, else 400) and italic (1 or 0), and the Face, Size and Color boxes show them.
void ChooseFont(ControlPort& controls, FontChooser& chooser, const FontBoxes& boxes,
                FontValues& font);
// The call sign's variant: no weight or italic handed over or kept, since the call sign is always
// drawn extra bold and upright.
void ChooseCallFont(ControlPort& controls, FontChooser& chooser, const FontBoxes& boxes,
                    FontValues& font);

}  // namespace carteo
