#include "dialogs/info_block_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using F = InfoBlockForm::Field;

InfoBlockDialog::InfoBlockDialog(QWidget* parent, InfoBlockForm& dlg, Settings& settings,
                                 MessageSink& messages)
    : PropertyDialogOf(parent, "Set Info Block Properties", dlg, settings, messages) {
  TakeTextsInUtf8();
  auto* layout = new QVBoxLayout(this);
  auto* upper = new QHBoxLayout;
  upper->addWidget(AddPositionGroup("Position", F::kX, F::kY), 0, Qt::AlignTop);
  upper->addWidget(AddFontGroup(kFontFieldsOf<F>, "Choose &Font"));
  layout->addLayout(upper);

  auto* background = new QGridLayout;
  background->addWidget(new QLabel(QStringLiteral("Info Block Background Color"), this), 0, 0);
  QLineEdit* backgroundBox = AddEdit(F::kBackground, Input::Any, Qt::AlignRight);
  background->addWidget(backgroundBox, 0, 1);
  background->addWidget(NewSwatch(backgroundBox), 0, 2);
  background->addWidget(AddButton(F::kBackgroundButton, "Set &Background Color"), 0, 3);
  layout->addLayout(background);

  auto* boxes = new QGridLayout;
  boxes->addWidget(AddCheck(F::kDisable, "&Disable Block"), 0, 0);
  boxes->addWidget(AddCheck(F::kFill, "Fill Block"), 1, 0);
  boxes->addWidget(AddCheck(F::kLabel89, "24x89mm Label"), 0, 1);
  boxes->addWidget(AddCheck(F::kLabel102, "24x102mm Label"), 1, 1);
  layout->addLayout(boxes);

  // Consecutive QSOs with the same station share a card, one row each.
  auto* perCard = new QHBoxLayout;
  QLineEdit* perCardBox = AddEdit(F::kQsosPerCard, Input::DigitsOnly, Qt::AlignCenter);
  auto* perCardLabel = new QLabel(QStringLiteral("&QSOs per card"), this);
  perCardLabel->setBuddy(perCardBox);
  perCardBox->setMaxLength(1);
  perCard->addWidget(perCardLabel);
  perCard->addWidget(perCardBox);
  perCard->addWidget(new QLabel(QStringLiteral("(1 to 6)"), this));
  perCard->addStretch();
  layout->addLayout(perCard);

  // The six columns: each caption, "\n" standing for a line break, beside the field it heads.
  auto* captions = new QGroupBox(QStringLiteral("Captions"), this);
  auto* captionRows = new QGridLayout(captions);
  captionRows->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 1);
  captionRows->addWidget(new QLabel(QStringLiteral("Field shown"), this), 0, 2);
  for (int i = 0; i < kBlockColumns; ++i) {
    QLineEdit* box = AddEdit(InfoBlockForm::CaptionField(i), Input::Any);
    auto* label = new QLabel(QString::fromStdString(InfoBlockForm::CaptionLabel(i)), this);
    label->setBuddy(box);
    QComboBox* field = AddChoice(InfoBlockForm::ColumnField(i));
    field->setAccessibleName(QStringLiteral("Field shown in column %1").arg(i + 1));
    captionRows->addWidget(label, i + 1, 0);
    captionRows->addWidget(box, i + 1, 1);
    captionRows->addWidget(field, i + 1, 2);
  }
  captionRows->setColumnStretch(1, 1);
  layout->addWidget(captions);
  AddOkCancel(layout);

  ConnectFontButtons();
  connect(button(F::kBackgroundButton), &QPushButton::clicked, this,
          [this] { dlg_.OnBackgroundColor(*this, colorChooser_, settings_.customColors); });
  for (F id : {F::kDisable, F::kFill, F::kLabel89, F::kLabel102}) {
    connect(check(id), &QCheckBox::clicked, this, [this, id] { dlg_.OnCheckClicked(*this, id); });
  }
  LoadValues();
  for (F id : {F::kColor, F::kBackground}) {
    SetPreview(
        id, [this] { return dlg_.Preview(); }, false);
  }
}

}  // namespace carteo
