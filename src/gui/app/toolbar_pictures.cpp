#include "app/toolbar_pictures.h"

#include <span>

#include "app/frame_resources.h"

namespace carteo {

namespace {
QPixmap Cut(const QString& strip, std::span<const int> buttons, int command) {
  int picture = 0;
  for (int b : buttons) {
    if (b == 0) continue;  // gaps have no picture
    if (b == command) {
      return QPixmap(strip).copy(picture * kButtonWidth, 0, kButtonWidth, kButtonHeight);
    }
    ++picture;
  }
  return {};
}
}  // namespace

QPixmap ButtonPicture(int command) {
  QPixmap p =
      Cut(QStringLiteral(":/carteo/images/toolbar_standard.png"), StandardToolBar(), command);
  if (p.isNull()) {
    p = Cut(QStringLiteral(":/carteo/images/toolbar_settings.png"), SettingsToolBar(), command);
  }
  return p;
}

}  // namespace carteo
