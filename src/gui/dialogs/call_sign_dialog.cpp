#include "dialogs/call_sign_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using F = CallSignForm::Field;

CallSignDialog::CallSignDialog(QWidget* parent, CallSignForm& dlg, Settings& settings,
                               MessageSink& messages)
    : PropertyDialogOf(parent, "Call Sign Properties", dlg, settings, messages) {
  TakeTextsInUtf8();
  auto* layout = new QVBoxLayout(this);
  auto* callRow = new QFormLayout;
  callRow->addRow(QStringLiteral("Call"), AddEdit(F::kCall, Input::Any));
  layout->addLayout(callRow);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(AddPositionGroup("Position", F::kX, F::kY));
  // The check box has no text of its own; its label stands beneath it.
  auto* centered = new QVBoxLayout;
  centered->addWidget(AddCheck(F::kCentered, ""), 0, Qt::AlignHCenter);
  centered->addWidget(new QLabel(QStringLiteral("Centered"), this), 0, Qt::AlignHCenter);
  left->addLayout(centered);
  QGroupBox* shadow = AddPositionGroup("Shadow Offset", F::kShadowX, F::kShadowY);
  left->addWidget(shadow);
  middle->addLayout(left);
  middle->addWidget(AddFontGroup(kFontFieldsOf<F>, "Choose &Font"));
  layout->addLayout(middle);
  AddOkCancel(layout);
  Enable(F::kShadowX, false);
  Enable(F::kShadowY, false);

  ConnectFontButtons();
  LoadValues();
  SetPreview(
      F::kColor, [this] { return TypedTextColorPreview(GetText(F::kColor)); }, true);
}

}  // namespace carteo
