#pragma once
// Text placed in a rectangle, the way the info block's captions and values sit in their cells.
// Written once over the surface's text measurement, so every surface lays text out alike.

#include <string_view>
#include <vector>

#include "render/surface.h"

namespace carteo {

enum class TextFormat {
  // One line, centred horizontally and vertically; line feeds don't break it.
  kSingleLine,
  // Lines centred horizontally, wrapped between words at the box's width and at every line feed,
  // the first line's cell at the box's top edge.
  kWordBreak,
};

// A rectangle in surface units, y upward.
struct TextBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// Draws `text` with `font`, which the caller has selected on the surface. Nothing is clipped: a
// text wider or taller than the box runs past it.
void DrawTextInBox(Surface& surface, const FontSpec& font, std::string_view text,
                   const TextBox& box, TextFormat format);

// One line centred in the box, as kSingleLine draws it; a text wider than the box is drawn with
// `font` made smaller to fit, down to `smallestPercent` of its height, and below that cut with an
// ellipsis. `font` must be selected; it is selected again when the text needed a smaller one.
void DrawFittedText(Surface& surface, const FontSpec& font, std::string_view text,
                    const TextBox& box, int smallestPercent);

// The lines of `text` wrapped at `width` units with the surface's current font. A word wider than
// the width stands on a line of its own; the blanks at which a line breaks are dropped.
std::vector<std::string_view> WrapText(Surface& surface, std::string_view text, int width);

}  // namespace carteo
