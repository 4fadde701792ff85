#include "render/label_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace carteo {

LabelOptionsDialog::LabelOptionsDialog(const CardTemplate& card, QWidget* parent)
    : QDialog(parent),
      paper_(new QComboBox(this)),
      start_(new QSpinBox(this)),
      preview_(new QPushButton(QStringLiteral("Pre&view..."), this)) {
  setWindowTitle(QStringLiteral("Print Labels"));
  paper_->addItem(QStringLiteral("Roll: one label a page"), QString());
  // Only the sheets whose labels hold the template's label.
  const LabelSize size = LabelSizeOf(card);
  for (const LabelSheet& sheet : LabelSheets()) {
    if (!LabelFits(sheet, size)) continue;
    const QString name = QString::fromLatin1(sheet.name.data(), sheet.name.size());
    paper_->addItem(QStringLiteral("Sheet %1 (%2 labels)").arg(name).arg(LabelsPerSheet(sheet)),
                    name);
  }
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Labels on:"), paper_);
  form->addRow(QStringLiteral("&Start at place:"), start_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->addButton(preview_, QDialogButtonBox::ActionRole);
  form->addRow(buttons);
  connect(preview_, &QPushButton::clicked, this, &LabelOptionsDialog::previewRequested);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(paper_, &QComboBox::currentIndexChanged, this, &LabelOptionsDialog::OnPaperChanged);
  OnPaperChanged();
}

void LabelOptionsDialog::OnPaperChanged() {
  const LabelSheet* sheet = layout().sheet;
  start_->setRange(1, sheet ? LabelsPerSheet(*sheet) : 1);
  start_->setEnabled(sheet != nullptr);
}

LabelLayout LabelOptionsDialog::layout() const {
  const QByteArray name = paper_->currentData().toString().toLatin1();
  const LabelSheet* sheet =
      name.isEmpty() ? nullptr : FindLabelSheet(std::string_view(name.constData(), name.size()));
  return {sheet, sheet ? start_->value() : 1};
}

}  // namespace carteo
