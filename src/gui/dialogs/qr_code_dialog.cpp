#include "dialogs/qr_code_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace carteo {

using F = QrCodeForm::Field;

QrCodeDialog::QrCodeDialog(QWidget* parent, QrCodeForm& dlg, Settings& settings,
                           MessageSink& messages)
    : PropertyDialogOf(parent, "QR Code", dlg, settings, messages) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(AddCheck(F::kOn, "&Print a QR code for the bureau"));
  auto* row = new QHBoxLayout;
  row->addWidget(AddPositionGroup("Top-left corner", F::kX, F::kY), 0, Qt::AlignTop);
  auto* square = new QFormLayout;
  auto* size = new QHBoxLayout;
  QLineEdit* sizeBox = AddEdit(F::kSize, Input::DigitsOnly);
  size->addWidget(sizeBox);
  size->addWidget(new QLabel(
      QStringLiteral("0.01 in (%1 to %2)").arg(QrCodeForm::kMinSize).arg(QrCodeForm::kMaxSize),
      this));
  auto* sizeLabel = new QLabel(QStringLiteral("&Size"), this);
  sizeLabel->setBuddy(sizeBox);
  square->addRow(sizeLabel, size);
  row->addLayout(square);
  layout->addLayout(row);
  AddOkCancel(layout);
  LoadValues();
}

}  // namespace carteo
