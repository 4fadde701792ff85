#pragma once
// What a QPainterSurface resolves once and then reuses from page to page: the Qt fonts of the card
// fonts and the decoded wallpaper images. Owned by whoever draws page after page (the card view,
// an export), so a bitmap is decoded once and not once per card or per page.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "render/surface.h"

namespace carteo {

class Dib;

// A Qt font whose character cell (ascent + descent) is a given height in surface units. Qt takes
// whole pixel sizes, so the font is made at a large reference size and scaled down when drawn.
// Shaping a text is most of the work of drawing it, and most texts (the call, the address, the
// captions) come again on every card, so a text's width and glyphs are worked out once.
class ResolvedFont {
 public:
  explicit ResolvedFont(const FontSpec& spec);
  // The width of the UTF-8 `text` in reference pixels, as QFontMetricsF::horizontalAdvance gives.
  qreal Width(std::string_view text);
  // Draws the UTF-8 `text` in reference pixels, its cell's top-left corner at the origin, as
  // QPainter::drawText draws it.
  void Draw(QPainter& painter, std::string_view text);
  // Draws it at the font's size in surface units, its cell's top-left corner at `at`, for an
  // engine that writes glyphs rather than pixels (PDF): the painter keeps its transform, so the
  // engine doesn't restate its drawing state for every text. False, having drawn nothing, for a
  // text that only Draw draws.
  bool DrawScaled(QPainter& painter, QPointF at, std::string_view text);

  QFont font;
  QFontMetricsF metrics;
  qreal scale = 1;  // surface units per reference pixel

 private:
  // Looked up by the drawn text itself, with no string made for the lookup.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  template <typename T>
  using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
  TextMap<qreal> widths_;
  struct Shaped {
    QList<QGlyphRun> runs;
    qreal y = 0;  // where the runs' baseline goes
    // A text with control characters (a tab, a line break) is left to QPainter::drawText, which
    // places them otherwise than a text layout does.
    QString unshaped;
    QList<QGlyphRun> scaled;  // the runs at the font's size in surface units
  };
  Shaped& Shape(std::string_view text);
  TextMap<Shaped> shaped_;
};

class PaintCache {
 public:
  ResolvedFont& Font(const FontSpec& spec);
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
