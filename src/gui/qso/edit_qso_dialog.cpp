#include "qso/edit_qso_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_column.h"

namespace carteo {

using F = EditQsoForm::Field;

EditQsoDialog::EditQsoDialog(QWidget* parent, EditQsoForm& dlg, Settings& settings,
                             MessageSink& messages)
    : PropertyDialogOf(parent, "Edit QSO Information", dlg, settings, messages) {
  struct Place {
    F field;
    int row, column;
  };
  // In the order Tab visits them: the left column, then the right one.
  const Place places[] = {{F::kCall, 0, 0},     {F::kDate, 1, 0},  {F::kTime, 2, 0},
                          {F::kFreqMode, 0, 1}, {F::kPower, 1, 1}, {F::kReport, 2, 1}};
  auto* grid = new QGridLayout;
  QWidget* previous = nullptr;
  for (const Place& f : places) {
    QLineEdit* box = AddEdit(f.field, Input::Any);
    auto* label = new QLabel(QString::fromLatin1(EditQsoForm::Caption(f.field)), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(box);
    grid->addWidget(label, f.row, 2 * f.column);
    grid->addWidget(box, f.row, 2 * f.column + 1);
    if (previous != nullptr) setTabOrder(previous, box);
    previous = box;
  }

  QVBoxLayout* buttons = MakeOkCancelColumn(this);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);
  LoadValues();
}

bool QtEditQsoDialogPort::DoModal(EditQsoForm& dlg) {
  EditQsoDialog window(parent_, dlg, settings_, messages_);
  return window.exec() == QDialog::Accepted;
}

}  // namespace carteo
