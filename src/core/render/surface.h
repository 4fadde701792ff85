#pragma once
// The drawing surface that cards are drawn on: screen, printer, PDF, image or a test recorder.
// Coordinates are hundredths of an inch with y upward; a page's origin is its top-left corner.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/saturate.h"

namespace carteo {

class Dib;

inline constexpr int kFamilyRoman = 0x10;  // pitch-and-family byte of a serif face

struct FontSpec {
  std::string face;
  int height = 0;  // character cell (ascent + descent) in units; see CellHeight
  int weight = 400;
  bool italic = false;
  int pitchAndFamily = 0;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The cell height a surface gives a font: a template may carry a size of 0 or below, which still
// draws (as the magnitude, at least one unit) rather than failing.
inline int CellHeight(const FontSpec& font) {
  const std::int64_t h = font.height < 0 ? -static_cast<std::int64_t>(font.height) : font.height;
  return h < 1 ? 1 : SaturateToInt32(h);
}

// A pen width of 0 is the thinnest line the device draws (one device pixel).
struct Pen {
  Colour color = Colour{0};
  int width = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

class Surface {
 public:
  virtual ~Surface() = default;
  // Fills the rectangle spanning x from `left` to `right` and y from `bottom` to `top`.
  virtual void FillRect(int left, int bottom, int right, int top, Colour color) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, const Pen& pen) = 0;
  // A rectangle with rounded corners (corner ellipse `ew` x `eh`), outlined and filled white.
  virtual void RoundRect(int left, int top, int right, int bottom, int ew, int eh,
                         const Pen& pen) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextColor(Colour color) = 0;
  // Text with the top-left corner of its cell at (x, y), background left as it is.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Width of `text` in units with the current font.
  virtual int TextWidth(std::string_view text) = 0;
  // The whole bitmap scaled onto the rectangle whose top-left corner is (x, y); a negative height
  // extends downward.
  virtual void DrawDib(const Dib& dib, int x, int y, int width, int height) = 0;
  // Where a picture of the card would stand whose file is missing: the screen marks the place,
  // paper and files show nothing.
  virtual void MissingPicture(int left, int top, int right, int bottom) {
    (void)left, (void)top, (void)right, (void)bottom;
  }
};

}  // namespace carteo
