#pragma once
// What a QPainterSurface resolves once and then reuses from page to page: the Qt fonts of the card
// fonts and the decoded wallpaper images. Owned by whoever draws page after page (the card view,
// an export), so a bitmap is decoded once and not once per card or per page.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "render/surface.h"

namespace carteo {

class Dib;

// A Qt font whose character cell (ascent + descent) is a given height in surface units. Qt takes
// whole pixel sizes, so the font is made at a large reference size and scaled down when drawn.
struct ResolvedFont {
  explicit ResolvedFont(const FontSpec& spec);
  QFont font;
  QFontMetricsF metrics;
  qreal scale = 1;  // surface units per reference pixel
};

class PaintCache {
 public:
  const ResolvedFont& Font(const FontSpec& spec);
  // The bitmap decoded by Qt's BMP reader; a null image when it has no pixels or can't be decoded.
  // Kept per bitmap object and decoded again when that bitmap loads another file, so a cache
  // serves the drawing of one document.
  const QImage& Image(const Dib& dib);

 private:
  std::vector<std::pair<FontSpec, std::unique_ptr<ResolvedFont>>> fonts_;
  struct DecodedDib {
    const Dib* dib = nullptr;
    bool decoded = false;
    std::uint64_t generation = 0;  // of the bitmap when it was decoded
    QImage image;
  };
  std::vector<DecodedDib> images_;
};

}  // namespace carteo
