#include "dialogs/info_block_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using D = CInfoBlockDlg;

InfoBlockDialog::InfoBlockDialog(QWidget* parent, CInfoBlockDlg& dlg, Settings& settings,
                                 MessageSink& messages)
    : PropertyDialogOf(parent, "Set Info Block Properties", dlg, settings, messages) {
  auto* layout = new QVBoxLayout(this);
  auto* upper = new QHBoxLayout;
  upper->addWidget(AddPositionGroup("Position", D::kXBox, D::kYBox), 0, Qt::AlignTop);
  upper->addWidget(
      AddFontGroup(D::kFontBoxes, D::kColorButton, D::kChooseFontButton, "Choose &Font"));
  layout->addLayout(upper);

  auto* background = new QGridLayout;
  background->addWidget(new QLabel(QStringLiteral("Info Block Background Color"), this), 0, 0);
  background->addWidget(AddEdit(D::kBackgroundBox, Input::Any, Qt::AlignRight), 0, 1);
  background->addWidget(AddButton(D::kBackgroundButton, "Set &Background Color"), 0, 2);
  layout->addLayout(background);

  auto* boxes = new QGridLayout;
  boxes->addWidget(AddCheck(D::kDisableBox, "&Disable Block"), 0, 0);
  boxes->addWidget(AddCheck(D::kFillBox, "Fill Block"), 1, 0);
  boxes->addWidget(AddCheck(D::kLabel89Box, "24x89mm Label"), 0, 1);
  boxes->addWidget(AddCheck(D::kLabel102Box, "24x102mm Label"), 1, 1);
  layout->addLayout(boxes);
  AddOkCancel(layout);

  ConnectFontButtons(D::kChooseFontButton, D::kColorButton);
  connect(button(D::kBackgroundButton), &QPushButton::clicked, this,
          [this] { dlg_.OnBackgroundColor(*this, colorChooser_, settings_.customColors); });
  for (int id : {D::kDisableBox, D::kFillBox, D::kLabel89Box, D::kLabel102Box}) {
    connect(check(id), &QCheckBox::clicked, this, [this, id] { dlg_.OnCheckClicked(*this, id); });
  }
  LoadValues();
  for (int id : {D::kFontBoxes.color, D::kBackgroundBox}) {
    SetPreview(
        id, [this] { return dlg_.Preview(); }, false);
  }
}

}  // namespace carteo
