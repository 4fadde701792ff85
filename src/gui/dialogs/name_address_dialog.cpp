#include "dialogs/name_address_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using D = CNameAddressDlg;

NameAddressDialog::NameAddressDialog(QWidget* parent, CNameAddressDlg& dlg, Settings& settings,
                                     MessageSink& messages)
    : PropertyDialogOf(parent, "Name/Address Properties", dlg, settings, messages) {
  auto* layout = new QVBoxLayout(this);
  auto* lines = new QGroupBox(QStringLiteral("Name/Address:"), this);
  auto* form = new QFormLayout(lines);
  for (int i = 0; i < kAddrLines; ++i) {
    QLineEdit* line = AddEdit(D::kLineBox[i], Input::Any);
    line->setMinimumWidth(320);
    form->addRow(QStringLiteral("Line %1").arg(i + 1), line);
  }
  layout->addWidget(lines);
  auto* lower = new QHBoxLayout;
  lower->addWidget(AddPositionGroup("Position", D::kXBox, D::kYBox), 0, Qt::AlignTop);
  lower->addWidget(
      AddFontGroup(D::kFontBoxes, D::kColorButton, D::kChooseFontButton, "Choose &Font"));
  layout->addLayout(lower);
  AddOkCancel(layout);

  ConnectFontButtons(D::kChooseFontButton, D::kColorButton);
  LoadValues();
  SetPreview(
      D::kFontBoxes.color, [this] { return TypedTextColorPreview(GetText(D::kFontBoxes.color)); },
      true);
}

}  // namespace carteo
