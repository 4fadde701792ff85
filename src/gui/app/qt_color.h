#pragma once
// The card's colours to and from Qt's.

#include <QColor>

#include "base/colour.h"

namespace carteo {

QColor ToQColor(Colour color);
// The alpha channel is dropped; a Colour has none.
Colour FromQColor(const QColor& color);

}  // namespace carteo
