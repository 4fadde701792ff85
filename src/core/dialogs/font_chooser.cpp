#include "dialogs/font_chooser.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/fixed_text.h"
#include "base/saturate.h"

namespace carteo {

FontValues FontValuesFrom(const TextStyle& style) {
  return FontValues{std::string(style.face.view()), style.size, style.color, style.weight,
                    style.italic};
}

void CopyFontValues(const FontValues& values, TextStyle& style) {
  style.face = values.face;
  style.size = values.size;
  style.color = values.color;
  style.weight = values.weight;
  style.italic = values.italic;
}

// Sizes come from template files unchecked, so the arithmetic runs in 64 bits.
std::int32_t FontHeightForSize(std::int32_t size) {
  return SaturateToInt32((std::int64_t{size} * 100 + 35) / 72);
}

std::int32_t FontSizeForHeight(std::int32_t height) {
  return SaturateToInt32(std::llabs((std::int64_t{height} * 72 + 49) / 100));
}

std::int32_t CallFontHeightForSize(std::int32_t size) {
  return SaturateToInt32(std::int64_t{size} * 100 / 72);
}

std::int32_t CallFontSizeForHeight(std::int32_t height) {
  return SaturateToInt32(std::llabs(std::int64_t{height} * 72 / 100));
}

std::optional<double> ChooserPointSize(std::int32_t height) {
  if (height == 0) return std::nullopt;
  return std::fabs(static_cast<double>(height)) * 72.0 / 100.0;
}

std::int32_t HeightForChooserPoints(double points) {
  const double h = std::round(points * 100.0 / 72.0);
  if (!(h > std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (!(h < std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(h);
}

int ChooserWeight(std::int32_t weight) {
  if (weight <= 0) return 400;
  return weight > 1000 ? 1000 : weight;
}

std::string FaceNotInstalledMessage(std::string_view face) {
  std::string message = "Face: no font named \"";
  message += face;
  message += "\" is installed. Type the name of one, or pick one with Choose Font.";
  return message;
}

std::string ChosenFace(const std::string& face, const FontChoice& choice) {
  return choice.face == choice.shownFace ? face : choice.face;
}

bool TakeChosenFont(FontChooser& chooser, FontValues& font) {
  const FontRequest request{FontHeightForSize(font.size), font.face, font.weight, font.italic,
                            font.color};
  const auto choice = chooser.Choose(request);
  if (!choice) return false;
  font.italic = choice->italic ? 1 : 0;
  font.weight = choice->bold ? 700 : 400;
  font.face = ChosenFace(font.face, *choice);
  font.color = choice->color;
  font.size = FontSizeForHeight(choice->height);
  return true;
}

bool TakeChosenCallFont(FontChooser& chooser, FontValues& font) {
  const FontRequest request{CallFontHeightForSize(font.size), font.face, 0, 0, font.color};
  const auto choice = chooser.Choose(request);
  if (!choice) return false;
  font.face = ChosenFace(font.face, *choice);
  font.color = choice->color;
  font.size = CallFontSizeForHeight(choice->height);
  return true;
}

}  // namespace carteo
