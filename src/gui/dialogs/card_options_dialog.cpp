#include "dialogs/card_options_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using D = CCardOptionsDlg;

CardOptionsDialog::CardOptionsDialog(QWidget* parent, CCardOptionsDlg& dlg, Settings& settings,
                                     MessageSink& messages)
    : PropertyDialogOf(parent, "Card Options", dlg, settings, messages), fileChooser_(this) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Card Background Color"), this), 0, 0);
  grid->addWidget(AddEdit(D::kColorBox, Input::Any, Qt::AlignRight), 0, 1);
  grid->addWidget(AddButton(D::kColorButton, "Set &Background Color"), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Card Wallpaper Bitmap - press to select"), this), 1, 0,
                  1, 3);
  grid->addWidget(AddPathButton(D::kWallpaperButton), 2, 0, 1, 2);
  grid->addWidget(AddButton(D::kClearButton, "Clear"), 2, 2);
  layout->addLayout(grid);
  layout->addWidget(AddCheck(D::kDefaultBox, "Set this card as the default startup card"));
  AddOkCancel(layout);

  connect(button(D::kColorButton), &QPushButton::clicked, this,
          [this] { dlg_.OnBackgroundColor(*this, colorChooser_, settings_.customColors); });
  connect(button(D::kWallpaperButton), &QPushButton::clicked, this,
          [this] { dlg_.OnWallpaper(*this, fileChooser_); });
  connect(button(D::kClearButton), &QPushButton::clicked, this, [this] { dlg_.OnClear(*this); });
  SetText(D::kWallpaperButton, kNoWallpaper);
  LoadValues();
  SetPreview(
      D::kColorBox, [this] { return TypedBackgroundPreview(GetText(D::kColorBox)); }, true);
}

}  // namespace carteo
