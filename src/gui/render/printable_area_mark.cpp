#include "render/printable_area_mark.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "render/qpainter_surface.h"

namespace carteo {

namespace {
// The outline's width and the note's height, in hundredths of an inch: plain at any zoom of the
// preview.
constexpr qreal kOutlineWidth = 4;
constexpr int kNoteHeight = 14;
constexpr qreal kNoteMargin = 8;
}  // namespace

void MarkPastPrintableArea(QPainter& painter, qreal dotsPerInch, const CardTemplate& card,
                           std::span<const int> places, PrintOffset offset) {
  if (places.empty()) return;
  painter.save();
  painter.scale(dotsPerInch / 100, dotsPerInch / 100);
  painter.setPen(QPen(kPrintableAreaMarkColour, kOutlineWidth));
  painter.setBrush(Qt::NoBrush);
  QFont font = painter.font();
  font.setPixelSize(kNoteHeight);
  painter.setFont(font);
  // The page in hundredths of an inch: the note goes on the part of the place the page shows.
  const QPaintDevice* device = painter.device();
  const QRectF page(0, 0, device->width() * 100 / dotsPerInch,
                    device->height() * 100 / dotsPerInch);
  for (const int k : places) {
    if (k < 0 || k >= kCardSlots) continue;
    const CardPos& origin = card.m_cardOrigin[k];
    // A place's origin is the card's lower-left corner with y upward; the painter's y grows
    // downward.
    const QPointF topLeft(NearPage(qreal(origin.x) + offset.x),
                          NearPage(-(qreal(origin.y) + offset.y + kCardHeight)));
    const QRectF place(topLeft, QSizeF(kCardWidth, kCardHeight));
    painter.drawRect(place);
    const QRectF shown = place.intersected(page);
    if (shown.isEmpty()) continue;
    painter.drawText(shown.adjusted(kNoteMargin, kNoteMargin, -kNoteMargin, -kNoteMargin),
                     Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Card %1 runs past the printable area").arg(k + 1));
  }
  painter.restore();
}

}  // namespace carteo
