#include "render/print_setup_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "render/card_printing.h"
#include "render/paper.h"

namespace carteo {

namespace {
QSpinBox* OffsetBox(QWidget* parent, const char* name, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(-kMaxPrintOffset, kMaxPrintOffset);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" /100 in"));
  return box;
}
}  // namespace

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, Profile& profile, QWidget* parent)
    : QDialog(parent), printer_(printer), profile_(profile), before_(printer.pageLayout()) {
  setWindowTitle(QStringLiteral("Print Setup"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* paperRow = new QHBoxLayout;
  paper_ = new QLabel(this);
  paperRow->addWidget(paper_, 1);
  auto* choose = new QPushButton(QStringLiteral("&Paper..."), this);
  paperRow->addWidget(choose);
  form->addRow(QStringLiteral("Paper"), paperRow);
  const PrintOffset offset = ReadPrintOffset(profile_);
  offsetX_ = OffsetBox(this, "offsetX", offset.x);
  offsetY_ = OffsetBox(this, "offsetY", offset.y);
  form->addRow(QStringLiteral("Offset &X"), offsetX_);
  form->addRow(QStringLiteral("Offset &Y"), offsetY_);
  layout->addLayout(form);
  auto* note = new QLabel(
      QStringLiteral("The offset moves every card on the printer (right, and up), not in PDF or "
                     "PNG files."),
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(choose, &QPushButton::clicked, this, [this] {
    QPageSetupDialog setup(&printer_, this);
    setup.exec();
    ShowPaper();
  });
  ShowPaper();
}

void PrintSetupDialog::ShowPaper() {
  const QPageLayout page = printer_.pageLayout();
  paper_->setText(page.pageSize().name() + QStringLiteral(", ") +
                  (page.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                : QStringLiteral("Portrait")));
}

void PrintSetupDialog::accept() {
  // The paper chosen is also the paper of File > Export as PDF.
  KeepPaperSetting(profile_, printer_);
  WritePrintOffset(profile_, {offsetX_->value(), offsetY_->value()});
  QDialog::accept();
}

void PrintSetupDialog::reject() {
  printer_.setPageLayout(before_);
  QDialog::reject();
}

}  // namespace carteo
