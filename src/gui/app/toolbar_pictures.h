#pragma once
// The 16 x 15 pictures of the toolbar buttons, cut from one strip per toolbar in button order.

#include <QPixmap>

namespace carteo {

inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 15;

// The picture of the toolbar button for `command`; a null pixmap for a command without a button.
QPixmap ButtonPicture(int command);

}  // namespace carteo
