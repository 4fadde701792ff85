#pragma once
// The program's icon (the main window, the About box, the desktop) and the icon of its documents.

#include <QIcon>

namespace carteo {

QIcon AppIcon();
QIcon DocumentIcon();
// The resource path of an icon picture of `size` pixels (16, 32, 48 or 128).
QString AppIconResource(int size);
QString DocumentIconResource(int size);

}  // namespace carteo
