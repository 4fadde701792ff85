/*
 * Builds the dialog that sets where card pictures go and how: a folder with a Browse button, JPEG
 * or PNG, a width in pixels and an e-mail check box, all preset from the given options. folder()
 * and options() read the widgets back for the caller. OK stays disabled while the folder is blank.
 */
#include "app/card_pictures_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace carteo {

CardPicturesDialog::CardPicturesDialog(QWidget* parent, const QString& folder,
                                       const CardPictureOptions& options)
    : QDialog(parent),
      folder_(new QLineEdit(folder, this)),
      format_(new QComboBox(this)),
      width_(new QSpinBox(this)),
      eml_(new QCheckBox(QStringLiteral("An &e-mail beside each card with an address"), this)) {
  setWindowTitle(QStringLiteral("Export Cards as Pictures"));
  // The object names let the widgets be found by name, for example with findChild.
  folder_->setObjectName(QStringLiteral("folder"));
  format_->setObjectName(QStringLiteral("format"));
  width_->setObjectName(QStringLiteral("width"));
  eml_->setObjectName(QStringLiteral("eml"));
  format_->addItem(QStringLiteral("JPEG"));
  format_->addItem(QStringLiteral("PNG"));
  // Index 1 is PNG and any other index JPEG, the same mapping options() reads back.
  format_->setCurrentIndex(options.format == CardPictureFormat::kPng ? 1 : 0);
  // The range is set before the value; otherwise the spin box's default range would clamp a width
  // such as 1200 down to 99.
  width_->setRange(kMinCardPictureWidth, kMaxCardPictureWidth);
  width_->setSuffix(QStringLiteral(" px"));
  width_->setValue(options.width);
  eml_->setChecked(options.eml);

  auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, windowTitle(), folder_->text());
    // A cancelled folder dialog returns an empty string, which leaves the folder unchanged.
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Folder:"), folderRow);
  form->addRow(QStringLiteral("F&ormat:"), format_);
  form->addRow(QStringLiteral("&Width:"), width_);
  form->addRow(eml_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  const auto enableOk = [this, buttons] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!folder_->text().trimmed().isEmpty());
  };
  connect(folder_, &QLineEdit::textChanged, this, enableOk);
  // Called once so that the initial folder sets the OK button before any edit.
  enableOk();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

QString CardPicturesDialog::folder() const {
  return folder_->text().trimmed();
}

CardPictureOptions CardPicturesDialog::options() const {
  CardPictureOptions options;
  options.format =
      format_->currentIndex() == 1 ? CardPictureFormat::kPng : CardPictureFormat::kJpeg;
  options.width = width_->value();
  options.eml = eml_->isChecked();
  return options;
}

}  // namespace carteo
