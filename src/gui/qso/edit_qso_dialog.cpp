/*
 * Lays out the Edit QSO dialog: six fixed fields in a two-column grid, and below them a scrolling
 * form with one row per entry of kQsoFieldRows, kept in fieldBoxes_ at the field's index. The
 * "More fields" toggle asks the form which rows to show and resizes the dialog to fit them. Saving
 * runs the base class's checks on the fixed fields first, then copies the UTF-8 text of every
 * field box into the form. QtEditQsoDialogPort opens the dialog modally and reports whether OK
 * closed it.
 */
#include "qso/edit_qso_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/ok_cancel_column.h"

namespace carteo {

using F = EditQsoForm::Field;

namespace {

// The size is passed explicitly, so the view need not end in a null byte.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
  // Each label is its box's buddy, so the caption's mnemonic focuses the box. Chaining setTabOrder
  // in array order makes Tab go down the left column, then down the right one.
  for (const Place& f : places) {
    QLineEdit* box = AddEdit(f.field, Input::Any);
    auto* label = new QLabel(QString::fromLatin1(EditQsoForm::Caption(f.field)), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(box);
    // Each place takes two grid columns, label then box: kFreqMode, at column 1, uses grid columns
    // 2 and 3.
    grid->addWidget(label, f.row, 2 * f.column);
    grid->addWidget(box, f.row, 2 * f.column + 1);
    if (previous != nullptr) setTabOrder(previous, box);
    previous = box;
  }

  moreFields_ = new QToolButton(this);
  moreFields_->setObjectName(QStringLiteral("moreFields"));
  moreFields_->setText(QStringLiteral("More fields"));
  moreFields_->setCheckable(true);
  moreFields_->setArrowType(Qt::RightArrow);
  moreFields_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  moreFields_->setAutoRaise(true);
  // The button is hidden when the form has no other fields, but it keeps its place in the tab
  // chain.
  moreFields_->setVisible(dlg.HasMoreFields());
  setTabOrder(previous, moreFields_);
  previous = moreFields_;

  // Must run before the loop below, since it fills fieldBoxes_; the field boxes follow "More
  // fields" in the tab order.
  fieldArea_ = MakeFieldRows();
  for (QLineEdit* box : fieldBoxes_) {
    setTabOrder(previous, box);
    previous = box;
  }

  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addWidget(cutNote());
  left->addWidget(moreFields_, 0, Qt::AlignLeft);
  left->addWidget(fieldArea_, 1);

  QVBoxLayout* buttons = MakeOkCancelColumn(this);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  connect(moreFields_, &QToolButton::toggled, this, &EditQsoDialog::ShowFieldRows);
  // Starts collapsed. The form may still show some rows without "More fields", and those appear
  // now.
  ShowFieldRows(false);
  LoadValues();
}

QScrollArea* EditQsoDialog::MakeFieldRows() {
  // A QSO may hold every field of the table; the rows scroll rather than grow past the screen.
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("fields"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* rows = new QWidget(area);
  fieldForm_ = new QFormLayout(rows);
  fieldForm_->setContentsMargins(0, 0, 0, 0);
  fieldForm_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fieldForm_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Form rows are added in kQsoFieldRows order, while ShowFieldRows addresses them by
  // Index(row.field), so that order must match the fields' enum order.
  for (const QsoFieldRow& row : kQsoFieldRows) {
    // Each box starts with the form's value at the moment the dialog is built.
    auto* box = new QLineEdit(Utf8(dlg_.FieldValue(row.field)), rows);
    box->setObjectName(
        QString::fromLatin1(row.adifName.data(), static_cast<qsizetype>(row.adifName.size())));
    box->setMaxLength(static_cast<int>(kQsoFieldMaxBytes));
    auto* label = new QLabel(Utf8(row.caption) + u':', rows);
    label->setBuddy(box);
    fieldForm_->addRow(label, box);
    fieldBoxes_[Index(row.field)] = box;
  }
  area->setWidget(rows);
  return area;
}

void EditQsoDialog::ShowFieldRows(bool moreFields) {
  bool any = false;
  for (const QsoFieldRow& row : kQsoFieldRows) {
    const bool shown = dlg_.ShowsFieldRow(row.field, moreFields);
    // Hiding a form row hides its label together with its box.
    fieldForm_->setRowVisible(static_cast<int>(Index(row.field)), shown);
    any = any || shown;
  }
  // With no row shown the scroll area is hidden, so no empty space is left below the button.
  fieldArea_->setVisible(any);
  moreFields_->setArrowType(moreFields ? Qt::DownArrow : Qt::RightArrow);
  // The dialog grows to the rows now shown, and shrinks back when they are hidden again.
  fieldArea_->setMinimumHeight(
      std::min(fieldArea_->widget()->sizeHint().height(), 16 * fontMetrics().height()));
  adjustSize();
}

std::optional<Refusal<EditQsoDialog::Field>> EditQsoDialog::SaveFields() {
  // A refusal returns before any field is copied, so a refused save leaves the form's other fields
  // as they were.
  auto refusal = PropertyDialogOf::SaveFields();
  if (refusal) return refusal;
  for (const QsoFieldRow& row : kQsoFieldRows) {
    // Every box is copied, hidden or shown, so a hidden row passes its loaded value back
    // unchanged.
    const QByteArray value = fieldBoxes_[Index(row.field)]->text().toUtf8();
    dlg_.SetFieldValue(row.field,
                       std::string_view(value.constData(), static_cast<std::size_t>(value.size())));
  }
  return std::nullopt;
}

bool QtEditQsoDialogPort::DoModal(EditQsoForm& dlg) {
  EditQsoDialog window(parent_, dlg, settings_, messages_);
  // The dialog lives on the stack only for this call; the answer is true only when it closed with
  // OK.
  return window.exec() == QDialog::Accepted;
}

}  // namespace carteo
