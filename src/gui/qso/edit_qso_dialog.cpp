#include "qso/edit_qso_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_column.h"

namespace carteo {

using D = CEditQSODlg;

EditQsoDialog::EditQsoDialog(QWidget* parent, CEditQSODlg& dlg, Settings& settings,
                             MessageSink& messages)
    : PropertyDialogOf(parent, "Edit QSO Information", dlg, settings, messages) {
  struct Field {
    int id;
    const char* label;
    int row, column;
  };
  // In the order Tab visits them: the left column, then the right one.
  const Field fields[] = {{D::kCallBox, "Call:", 0, 0},     {D::kDateBox, "Date (Z):", 1, 0},
                          {D::kTimeBox, "Time (Z):", 2, 0}, {D::kFreqModeBox, "Freq/Mode:", 0, 1},
                          {D::kPowerBox, "Pwr Out:", 1, 1}, {D::kReportBox, "Report:", 2, 1}};
  auto* grid = new QGridLayout;
  QWidget* previous = nullptr;
  for (const Field& f : fields) {
    QLineEdit* box = AddEdit(f.id, Input::Any);
    auto* label = new QLabel(QString::fromLatin1(f.label), this);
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

bool QtEditQSODialogPort::DoModal(CEditQSODlg& dlg) {
  EditQsoDialog window(parent_, dlg, settings_, messages_);
  return window.exec() == QDialog::Accepted;
}

}  // namespace carteo
