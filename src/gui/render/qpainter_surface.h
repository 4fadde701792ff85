#pragma once
// The drawing surface on a QPainter: screen, printer, PDF writer and image alike. Surface units
// are hundredths of an inch with y upward, mapped onto the painter as it was set up (a scrolled
// view may have moved its origin) at the device's dots per inch.

#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "render/paint_cache.h"
#include "render/surface.h"

namespace carteo {

// A coordinate in hundredths of an inch far beyond any page (a template may carry extreme numbers)
// brought within 10,000 inches, where drawing engines still work exactly and nothing shows anyway.
inline qreal NearPage(qreal v) {
  constexpr qreal kFar = 1'000'000;
  return std::clamp(v, -kFar, kFar);
}

class QPainterSurface : public Surface {
 public:
  // What the surface paints: the screen's card view marks what only the screen may show (the
  // place of a missing picture); paper, PDF and image files never get such marks.
  enum class Target { kPaper, kScreen };

  QPainterSurface(QPainter& painter, qreal dotsPerInch, PaintCache& cache,
                  Target target = Target::kPaper);
  // Leaves the painter as it was found.
  ~QPainterSurface() override;
  QPainterSurface(const QPainterSurface&) = delete;
  QPainterSurface& operator=(const QPainterSurface&) = delete;

  void FillRect(int left, int bottom, int right, int top, Colour color) override;
  void Line(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void RoundRect(int left, int top, int right, int bottom, int ew, int eh, const Pen& pen) override;
  void SetFont(const FontSpec& font) override;
  void SetTextColor(Colour color) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void DrawDib(const Dib& dib, int x, int y, int width, int height) override;
  // On the screen a dashed frame; elsewhere nothing.
  void MissingPicture(int left, int top, int right, int bottom) override;

 private:
  QPainter& painter_;
  PaintCache& cache_;
  // Surface units (with y turned downward) onto the device.
  QTransform units_;
  ResolvedFont* font_;
  QColor textColor_ = Qt::black;
  // The device keeps glyphs as glyphs (a PDF): texts go to it at their size, not scaled.
  bool glyphDevice_ = false;
  Target target_;
};

}  // namespace carteo
