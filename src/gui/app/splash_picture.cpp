/*
 * Paints the splash picture in layers on one pixmap: a vertical blue gradient, the cards of kHeap
 * in array order, the name with a dark offset shadow, then the version framed at the lower right.
 * DrawCard wraps each card's move and turn in save and restore, so no card's placement carries
 * into the next or into the text drawn after them.
 */
#include "app/splash_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "app/version.h"

namespace carteo {

namespace {
struct HeapCard {
  // x and y are the card's centre in pixels of the splash picture; angle is in degrees, as
  // QPainter::rotate takes it.
  double x, y, angle;  // centre and rotation
  QColor color;
  const char* call;
};

// Cards from far and wide; drawn in order, so the last lies on top.
constexpr int kCardCount = 6;
const HeapCard kHeap[kCardCount] = {
    {95, 95, -18, QColor(255, 236, 190), "JA1QSL"}, {330, 80, 14, QColor(210, 245, 210), "VK2DX"},
    {120, 230, 10, QColor(255, 220, 220), "G3ABC"}, {320, 225, -9, QColor(235, 225, 255), "DL2XYZ"},
    {215, 150, -4, QColor(255, 255, 225), "K1ABC"}, {230, 175, 6, QColor(224, 240, 255), "N0CALL"},
};

// One card at a quarter of its printed size (5.5 x 3.5 inches), in the card's own colours.
void DrawCard(QPainter& p, const HeapCard& card) {
  // 176 by 112 pixels keeps the card's proportion: 176 / 112 and 5.5 / 3.5 both come to about
  // 1.57.
  constexpr double w = 176, h = 112;
  p.save();
  p.translate(card.x, card.y);
  p.rotate(card.angle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // Drawn first and 4 pixels right and down, so the card covers it except along its right and
  // lower edges.
  p.drawRect(QRectF(-w / 2 + 4, -h / 2 + 4, w, h));  // shadow
  p.setPen(QPen(QColor(60, 60, 80), 1));
  p.setBrush(card.color);
  p.drawRect(QRectF(-w / 2, -h / 2, w, h));
  QFont callFont(QStringLiteral("Courier New"));
  callFont.setPixelSize(22);
  callFont.setWeight(QFont::Black);
  p.setFont(callFont);
  p.setPen(QColor(128, 0, 0));
  p.drawText(QPointF(-w / 2 + 8, -h / 2 + 26), QString::fromLatin1(card.call));
  p.setPen(QPen(QColor(0, 0, 128), 1.2));
  for (int i = 0; i < 3; ++i) {
    const double y = -h / 2 + 14 + i * 7;
    p.drawLine(QPointF(w / 2 - 60, y), QPointF(w / 2 - 10, y));
  }
  // A grid of two rows and six columns, 22 pixels high, its lower edge 14 pixels above the card's.
  const QRectF block(-w / 2 + 8, h / 2 - 36, w - 16, 22);
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.setBrush(QColor(255, 255, 240));
  p.drawRect(block);
  p.drawLine(QPointF(block.left(), block.center().y()), QPointF(block.right(), block.center().y()));
  for (int i = 1; i < 6; ++i) {
    const double x = block.left() + block.width() * i / 6;
    p.drawLine(QPointF(x, block.top()), QPointF(x, block.bottom()));
  }
  p.restore();
}
}  // namespace

QPixmap SplashPicture() {
  QPixmap picture(kSplashWidth, kSplashHeight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, kSplashHeight);
  sky.setColorAt(0, QColor(20, 40, 100));
  sky.setColorAt(1, QColor(60, 110, 170));
  p.fillRect(picture.rect(), sky);
  for (const HeapCard& card : kHeap) DrawCard(p, card);

  QFont nameFont(QStringLiteral("Times New Roman"));
  nameFont.setPixelSize(88);
  nameFont.setBold(true);
  nameFont.setItalic(true);
  p.setFont(nameFont);
  const QRect nameBox(0, 90, kSplashWidth, 110);
  p.setPen(QColor(0, 0, 0, 150));
  // The same text 4 pixels down and right in translucent black, then overdrawn in gold.
  p.drawText(nameBox.translated(4, 4), Qt::AlignCenter, QStringLiteral("Carteo"));
  p.setPen(QColor(255, 215, 0));
  p.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Carteo"));

  QFont versionFont(QStringLiteral("Arial"));
  versionFont.setPixelSize(12);
  p.setFont(versionFont);
  const QString version = QStringLiteral("Version %1  \u00b7  %2")
                              .arg(QLatin1String(kVersion), QLatin1String(kReleaseDate));
  const int textWidth = p.fontMetrics().horizontalAdvance(version);
  // The frame is 8 pixels wider than the text on each side and ends 10 pixels from the right and
  // lower edges; a 200-pixel text gives a frame from x 211 to 427.
  const QRect frame(kSplashWidth - textWidth - 26, kSplashHeight - 32, textWidth + 16, 22);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(frame);
  p.drawText(frame, Qt::AlignCenter, version);
  return picture;
}

}  // namespace carteo
