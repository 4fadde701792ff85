#pragma once
// The picture of the splash screen: a heap of QSL cards, the program's name across them and the
// version in a framed box at the lower right.

#include <QPixmap>

namespace carteo {

inline constexpr int kSplashWidth = 437;
inline constexpr int kSplashHeight = 319;

QPixmap SplashPicture();

}  // namespace carteo
