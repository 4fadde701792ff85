#include "dialogs/greeting_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using D = GreetingForm;

GreetingDialog::GreetingDialog(QWidget* parent, GreetingForm& dlg, Settings& settings,
                               MessageSink& messages)
    : PropertyDialogOf(parent, "Setup Greeting Line", dlg, settings, messages) {
  TakeTextsInUtf8();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(AddLineGroup("Greeting Text", D::kUpper, "Choose &Font", true));
  layout->addWidget(AddLineGroup("Pse QSL Text", D::kLower, "Choose F&ont", false));
  AddOkCancel(layout);
  LoadValues();
}

QGroupBox* GreetingDialog::AddLineGroup(const char* title, const GreetingLineFields<Field>& fields,
                                        const char* chooseText, bool upper) {
  auto* group = new QGroupBox(QString::fromLatin1(title), this);
  auto* layout = new QVBoxLayout(group);
  QLineEdit* text = AddEdit(fields.text, Input::Any);
  text->setMinimumWidth(320);
  layout->addWidget(text);
  auto* row = new QHBoxLayout;
  row->addWidget(AddPositionGroup("Position", fields.x, fields.y), 0, Qt::AlignTop);
  row->addWidget(AddFontGroup(fields.font, chooseText));
  layout->addLayout(row);

  connect(button(fields.font.chooseButton), &QPushButton::clicked, this,
          [this, upper] { dlg_.OnChooseFont(*this, fontChooser_, upper); });
  connect(button(fields.font.colorButton), &QPushButton::clicked, this, [this, upper] {
    dlg_.OnChooseColor(*this, colorChooser_, settings_.customColors, upper);
  });
  return group;
}

}  // namespace carteo
