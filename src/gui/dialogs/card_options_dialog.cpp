#include "dialogs/card_options_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using F = CardOptionsForm::Field;

CardOptionsDialog::CardOptionsDialog(QWidget* parent, CardOptionsForm& dlg, Settings& settings,
                                     MessageSink& messages)
    : PropertyDialogOf(parent, "Card Options", dlg, settings, messages), fileChooser_(this) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Card Background Color"), this), 0, 0);
  QLineEdit* color = AddEdit(F::kColor, Input::Any, Qt::AlignRight);
  grid->addWidget(color, 0, 1);
  grid->addWidget(NewSwatch(color), 0, 2);
  grid->addWidget(AddButton(F::kColorButton, "Set &Background Color"), 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Card Wallpaper Bitmap - press to select"), this), 1, 0,
                  1, 4);
  grid->addWidget(AddPathButton(F::kWallpaper), 2, 0, 1, 3);
  grid->addWidget(AddButton(F::kClear, "Clear"), 2, 3);
  layout->addLayout(grid);
  layout->addWidget(AddCheck(F::kDefault, "Set this card as the default startup card"));
  AddOkCancel(layout);

  connect(button(F::kColorButton), &QPushButton::clicked, this,
          [this] { dlg_.OnBackgroundColor(*this, colorChooser_, settings_.customColors); });
  connect(button(F::kWallpaper), &QPushButton::clicked, this,
          [this] { dlg_.OnWallpaper(*this, fileChooser_); });
  connect(button(F::kClear), &QPushButton::clicked, this, [this] { dlg_.OnClear(*this); });
  SetText(F::kWallpaper, kNoWallpaper);
  LoadValues();
  SetPreview(
      F::kColor, [this] { return TypedBackgroundPreview(GetText(F::kColor)); }, true);
}

}  // namespace carteo
