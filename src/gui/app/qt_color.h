#pragma once
// COLORREF (0x00BBGGRR, red in the lowest byte) to and from Qt's colours.

#include <QColor>

#include "app/app_state.h"

namespace carteo {

QColor ToQColor(COLORREF color);
// The alpha channel is dropped; a COLORREF has none.
COLORREF FromQColor(const QColor& color);

}  // namespace carteo
