#include "dialogs/extras_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using D = ExtrasForm;
using F = D::Field;

namespace {
// The centred boxes' texts; every line but the first shares one mnemonic.
constexpr const char* kCenteredText[kExtraLines] = {"C&entered", "Ce&ntered", "Ce&ntered",
                                                    "Ce&ntered", "Ce&ntered", "Ce&ntered"};
}  // namespace

ExtrasDialog::ExtrasDialog(QWidget* parent, ExtrasForm& dlg, Settings& settings,
                           MessageSink& messages)
    : PropertyDialogOf(parent, "Extras Properties", dlg, settings, messages) {
  TakeTextsInUtf8();
  auto* layout = new QVBoxLayout(this);
  auto* lines = new QGridLayout;
  lines->addWidget(new QLabel(PositionHeading("X"), this), 0, 1, Qt::AlignHCenter);
  lines->addWidget(new QLabel(PositionHeading("Y"), this), 0, 2, Qt::AlignHCenter);
  lines->addWidget(new QLabel(QStringLiteral("Text"), this), 0, 3);
  for (int i = 0; i < kExtraLines; ++i) {
    const ExtraLineFields<F>& fields = D::kLines[i];
    const int row = i + 1;
    auto* label = new QLabel(QStringLiteral("Line %1").arg(row), this);
    lines->addWidget(label, row, 0);
    lines->addWidget(AddEdit(fields.x, Input::DigitsOnly), row, 1);
    lines->addWidget(AddEdit(fields.y, Input::DigitsOnly), row, 2);
    QLineEdit* text = AddEdit(fields.text, Input::Any);
    label->setBuddy(text);
    text->setMinimumWidth(320);
    lines->addWidget(text, row, 3);
    lines->addWidget(AddCheck(fields.centered, kCenteredText[i]), row, 4);
  }
  layout->addLayout(lines);
  layout->addWidget(AddFontGroup(kFontFieldsOf<F>, "Choose &Font"));
  AddOkCancel(layout);

  ConnectFontButtons();
  LoadValues();
}

}  // namespace carteo
