#include "render/qpainter_surface.h"

#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "app/qt_color.h"
#include "base/saturate.h"
#include "model/dib.h"

namespace carteo {

namespace {

qreal X(int x) {
  return NearPage(x);
}
// Surface y grows upward, the painter's downward.
qreal Y(int y) {
  return NearPage(-static_cast<qreal>(y));
}

QPen ToQPen(const Pen& pen) {
  // Width 0 is one device pixel on every device: a cosmetic pen.
  QPen q(ToQColor(pen.color), std::max(pen.width, 0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  q.setCosmetic(pen.width <= 0);
  return q;
}

QRectF Rect(int left, int bottom, int right, int top) {
  return QRectF(QPointF(X(left), Y(top)), QPointF(X(right), Y(bottom))).normalized();
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter, qreal dotsPerInch, PaintCache& cache,
                                 Target target)
    : painter_(painter), cache_(cache), font_(&cache.Font(FontSpec{})), target_(target) {
  painter_.save();
  units_ = QTransform::fromScale(dotsPerInch / 100, dotsPerInch / 100) * painter.worldTransform();
  painter_.setWorldTransform(units_);
  painter_.setBrush(Qt::NoBrush);
  glyphDevice_ = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf;
}

QPainterSurface::~QPainterSurface() {
  painter_.restore();
}

void QPainterSurface::FillRect(int left, int bottom, int right, int top, Colour color) {
  painter_.fillRect(Rect(left, bottom, right, top), ToQColor(color));
}

void QPainterSurface::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
  painter_.setPen(ToQPen(pen));
  painter_.drawLine(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2)));
}

void QPainterSurface::RoundRect(int left, int top, int right, int bottom, int ew, int eh,
                                const Pen& pen) {
  painter_.setPen(ToQPen(pen));
  painter_.setBrush(Qt::white);
  painter_.drawRoundedRect(Rect(left, bottom, right, top), std::abs(ew) / 2.0, std::abs(eh) / 2.0,
                           Qt::AbsoluteSize);
  painter_.setBrush(Qt::NoBrush);
}

void QPainterSurface::SetFont(const FontSpec& font) {
  font_ = &cache_.Font(font);
}

void QPainterSurface::SetTextColor(Colour color) {
  textColor_ = ToQColor(color);
}

void QPainterSurface::TextOut(int x, int y, std::string_view text) {
  if (text.empty() || font_->scale <= 0) return;
  // The reference-size font is scaled about the cell's top-left corner; its baseline lies one
  // ascent below that corner.
  painter_.setPen(textColor_);
  if (glyphDevice_ && font_->DrawScaled(painter_, QPointF(X(x), Y(y)), text)) return;
  const qreal s = font_->scale;
  painter_.setWorldTransform(QTransform(s, 0, 0, s, X(x), Y(y)) * units_);
  font_->Draw(painter_, text);
  painter_.setWorldTransform(units_);
}

int QPainterSurface::TextWidth(std::string_view text) {
  const qreal w = font_->Width(text) * font_->scale;
  return SaturateToInt32(static_cast<std::int64_t>(std::clamp<qreal>(std::round(w), 0, 2e9)));
}

void QPainterSurface::DrawDib(const Dib& dib, int x, int y, int width, int height) {
  const QImage& image = cache_.Image(dib);
  if (image.isNull() || width == 0 || height == 0) return;
  // The image's top row goes to y and its bottom row to y + height: a negative height (downward)
  // draws it upright, a positive one upside down.
  const QTransform place(static_cast<qreal>(width) / image.width(), 0, 0,
                         -static_cast<qreal>(height) / image.height(), X(x), Y(y));
  painter_.setWorldTransform(place * units_);
  painter_.drawImage(QPointF(0, 0), image);
  painter_.setWorldTransform(units_);
}

void QPainterSurface::MissingPicture(int left, int top, int right, int bottom) {
  if (target_ != Target::kScreen) return;
  // One screen pixel wide at any zoom, grey dashes that show on light and dark cards alike.
  QPen pen(QColor(0x80, 0x80, 0x80), 0, Qt::DashLine);
  pen.setCosmetic(true);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(Rect(left, bottom, right, top));
}

}  // namespace carteo
