#include "dialogs/name_address_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using D = NameAddressForm;
using F = D::Field;

NameAddressDialog::NameAddressDialog(QWidget* parent, NameAddressForm& dlg, Settings& settings,
                                     MessageSink& messages)
    : PropertyDialogOf(parent, "Name/Address Properties", dlg, settings, messages) {
  TakeTextsInUtf8();
  auto* layout = new QVBoxLayout(this);
  auto* lines = new QGroupBox(QStringLiteral("Name/Address:"), this);
  auto* form = new QFormLayout(lines);
  for (int i = 0; i < kAddrLines; ++i) {
    QLineEdit* line = AddEdit(D::kLines[i], Input::Any);
    line->setMinimumWidth(320);
    form->addRow(QStringLiteral("Line %1").arg(i + 1), line);
  }
  layout->addWidget(lines);
  auto* lower = new QHBoxLayout;
  lower->addWidget(AddPositionGroup("Position", F::kX, F::kY), 0, Qt::AlignTop);
  lower->addWidget(AddFontGroup(kFontFieldsOf<F>, "Choose &Font"));
  layout->addLayout(lower);
  AddOkCancel(layout);

  ConnectFontButtons();
  LoadValues();
  SetPreview(
      F::kColor, [this] { return TypedTextColorPreview(GetText(F::kColor)); }, true);
}

}  // namespace carteo
