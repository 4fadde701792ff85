#include "app/toolbar_pictures.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <span>

#include "app/commands.h"
#include "app/frame_resources.h"

namespace carteo {

namespace {
// The buttons whose pictures are lettering alone, dark on no background.
constexpr int kLettering[] = {cmd::kSetCall, cmd::kSetBlock, cmd::kSetGreeting};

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

QPixmap ButtonPicture(int command, const QPalette& palette) {
  QPixmap p =
      Cut(QStringLiteral(":/carteo/images/toolbar_standard.png"), StandardToolBar(), command);
  if (p.isNull()) {
    p = Cut(QStringLiteral(":/carteo/images/toolbar_settings.png"), SettingsToolBar(), command);
  }
  const bool lettering =
      std::find(std::begin(kLettering), std::end(kLettering), command) != std::end(kLettering);
  const QColor text = palette.color(QPalette::ButtonText);
  if (p.isNull() || !lettering || text.lightness() <= palette.color(QPalette::Button).lightness()) {
    return p;
  }
  // The letters keep their shape and take the colour of the buttons' text.
  QImage letters = p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&letters);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(letters.rect(), text);
  painter.end();
  return QPixmap::fromImage(letters);
}

}  // namespace carteo
