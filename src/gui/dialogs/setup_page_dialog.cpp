#include "dialogs/setup_page_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using D = SetupPageForm;

SetupPageDialog::SetupPageDialog(QWidget* parent, SetupPageForm& dlg, Settings& settings,
                                 MessageSink& messages)
    : PropertyDialogOf(parent, "Setup Page", dlg, settings, messages) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Number of Cards"), this));
  QLineEdit* number = AddEdit(D::Field::kNumCards, Input::DigitsOnly, Qt::AlignHCenter);
  top->addWidget(number);
  top->addStretch();
  top->addWidget(AddCheck(D::Field::kOutline, "O&utline Card"));
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(PositionHeading("X"), this), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(PositionHeading("Y"), this), 0, 2, Qt::AlignHCenter);
  for (int i = 0; i < kCardSlots; ++i) {
    grid->addWidget(new QLabel(QStringLiteral("Card %1").arg(i + 1), this), i + 1, 0);
    grid->addWidget(AddEdit(D::kSlotX[i], Input::Any, Qt::AlignRight), i + 1, 1);
    grid->addWidget(AddEdit(D::kSlotY[i], Input::Any, Qt::AlignRight), i + 1, 2);
  }
  layout->addLayout(grid);
  AddOkCancel(layout);

  // The box's own changes, those of the data exchange included, keep the number in range.
  connect(number, &QLineEdit::textChanged, this, [this] { dlg_.OnNumCardsChange(*this); });
  LoadValues();
  dlg_.OnInitDialog(*this);
}

}  // namespace carteo
