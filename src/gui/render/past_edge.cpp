#include "render/past_edge.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "render/paint_cache.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
// The outline stands this far (hundredths of an inch) around what the element draws.
constexpr qreal kMargin = 2;
}  // namespace

std::vector<ElementOverflow> MeasurePastEdge(const CardTemplate& card) {
  // Text widths come from the fonts alone, whatever the device; a pixel of image carries them.
  QImage device(1, 1, QImage::Format_RGB32);
  QPainter painter(&device);
  PaintCache cache;
  QPainterSurface surface(painter, device.logicalDpiY(), cache);
  return ElementsPastEdge(card, surface);
}

void MarkPastEdge(QPainter& painter, qreal dotsPerInch, const CardTemplate& card,
                  std::span<const ElementOverflow> past, int cards) {
  if (past.empty()) return;
  painter.save();
  painter.scale(dotsPerInch / 100, dotsPerInch / 100);
  QPen pen(Qt::red, 2, Qt::DashLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (int k = 0; k < std::min(cards, kCardSlots); ++k) {
    const CardPos& origin = card.m_cardOrigin[k];
    for (const ElementOverflow& p : past) {
      // Surface y grows upward, the painter's downward.
      const QPointF topLeft(NearPage(qreal(origin.x) + p.bounds.left - kMargin),
                            NearPage(-(qreal(origin.y) + p.bounds.top + kMargin)));
      const QPointF bottomRight(NearPage(qreal(origin.x) + p.bounds.right + kMargin),
                                NearPage(-(qreal(origin.y) + p.bounds.bottom - kMargin)));
      painter.drawRect(QRectF(topLeft, bottomRight));
    }
  }
  painter.restore();
}

}  // namespace carteo
