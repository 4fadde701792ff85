#pragma once
// The 16 x 15 pictures of the toolbar buttons, cut from one strip per toolbar in button order.

#include <QPalette>
#include <QPixmap>

namespace carteo {

inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 15;

// The picture of the toolbar button for `command`, for buttons painted in `palette`; a null pixmap
// for a command without a button. The pictures of lettering alone (CALL, 599, 73), dark on the
// strip, take the palette's button text colour where the buttons are darker than their text.
QPixmap ButtonPicture(int command, const QPalette& palette);

}  // namespace carteo
