/*
 * Converts colours channel by channel between the card's Colour and Qt's QColor.
 */
#include "app/qt_color.h"

namespace carteo {

QColor ToQColor(Colour color) {
  return QColor(color.red(), color.green(), color.blue());
}

Colour FromQColor(const QColor& color) {
  // rgb() packs the 8-bit channels with alpha, which the three reads leave out.
  const QRgb rgb = color.rgb();
  return Colour::FromRgb(static_cast<std::uint8_t>(qRed(rgb)),
                         static_cast<std::uint8_t>(qGreen(rgb)),
                         static_cast<std::uint8_t>(qBlue(rgb)));
}

}  // namespace carteo
