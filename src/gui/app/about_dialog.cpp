#include "app/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_icons.h"
#include "app/version.h"

namespace carteo {

QSize DialogUnitsToPixels(const QWidget& widget, int width, int height) {
  const QFontMetrics fm = widget.fontMetrics();
  const int baseX =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
      52;
  return QSize(width * baseX / 4, height * fm.height() / 8);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Carteo"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  auto* text = new QVBoxLayout;
  const auto addLine = [&](const QString& s, bool wrap) {
    auto* label = new QLabel(s, this);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->addWidget(label);
  };
  addLine(QStringLiteral("Carteo Version %1").arg(QLatin1String(kVersion)), false);
  addLine(QStringLiteral("Written by the Carteo developers, 2025\u20132026"), false);
  addLine(QStringLiteral("Radio amateurs may use Carteo freely and give copies of it to others, "
                         "as long as they pass it on whole and ask no money for it."),
          true);
  addLine(QStringLiteral("The source code comes with the program: ask whoever gave you Carteo for "
                         "it, or build it yourself with CMake and Qt 6 as its README explains."),
          true);
  text->addStretch();

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0);
  layout->addLayout(text, 0, 1);
  layout->addWidget(ok, 0, 2, Qt::AlignTop | Qt::AlignRight);
  layout->setColumnStretch(1, 1);

  setFixedSize(DialogUnitsToPixels(*this, 245, 122).expandedTo(layout->minimumSize()));
}

}  // namespace carteo
