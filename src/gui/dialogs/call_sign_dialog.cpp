#include "dialogs/call_sign_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using D = CCallSignDlg;

CallSignDialog::CallSignDialog(QWidget* parent, CCallSignDlg& dlg, Settings& settings,
                               MessageSink& messages)
    : PropertyDialogOf(parent, "Call Sign Properties", dlg, settings, messages) {
  auto* layout = new QVBoxLayout(this);
  auto* callRow = new QFormLayout;
  callRow->addRow(QStringLiteral("Call"), AddEdit(D::kCallBox, Input::Any));
  layout->addLayout(callRow);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(AddPositionGroup("Position", D::kXBox, D::kYBox));
  // The check box has no text of its own; its label stands beneath it.
  auto* centered = new QVBoxLayout;
  centered->addWidget(AddCheck(D::kCenteredBox, ""), 0, Qt::AlignHCenter);
  centered->addWidget(new QLabel(QStringLiteral("Centered"), this), 0, Qt::AlignHCenter);
  left->addLayout(centered);
  QGroupBox* shadow = AddPositionGroup("Shadow Offset", D::kShadowXBox, D::kShadowYBox);
  left->addWidget(shadow);
  middle->addLayout(left);
  middle->addWidget(
      AddFontGroup(D::kFontBoxes, D::kColorButton, D::kChooseFontButton, "Choose &Font"));
  layout->addLayout(middle);
  AddOkCancel(layout);
  Enable(D::kShadowXBox, false);
  Enable(D::kShadowYBox, false);

  ConnectFontButtons(D::kChooseFontButton, D::kColorButton);
  LoadValues();
  SetPreview(
      D::kFontBoxes.color, [this] { return TypedTextColorPreview(GetText(D::kFontBoxes.color)); },
      true);
}

}  // namespace carteo
