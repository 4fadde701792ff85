#include "app/qt_color.h"

namespace carteo {

QColor ToQColor(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

COLORREF FromQColor(const QColor& color) {
  const QRgb rgb = color.rgb();
  return static_cast<COLORREF>(qRed(rgb)) | (static_cast<COLORREF>(qGreen(rgb)) << 8) |
         (static_cast<COLORREF>(qBlue(rgb)) << 16);
}

}  // namespace carteo
