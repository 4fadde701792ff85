#include "dialogs/qso_list_form.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "dialogs/font_chooser.h"

namespace carteo {

namespace {

int FieldColumnShare(QsoField field) {
  for (const QsoFieldColumn& c : kQsoFieldColumns) {
    if (c.field == field) return c.share;
  }
  return 0;
}

}  // namespace

std::vector<QsoField> FieldColumnsFor(const QsoList& list) {
  std::vector<QsoField> shown;
  for (const QsoFieldColumn& c : kQsoFieldColumns) {
    for (int i = 0; i < list.Count(); ++i) {
      if (list.At(i)->fields.Has(c.field)) {
        shown.push_back(c.field);
        break;
      }
    }
  }
  return shown;
}

int QsoColumnWidth(int column, int clientWidth, std::span<const QsoField> fieldColumns) {
  constexpr int kTextColumns = static_cast<int>(std::size(kQsoColumns));
  int whole = 472;
  for (QsoField field : fieldColumns) whole += FieldColumnShare(field);
  const int share =
      column < kTextColumns
          ? kQsoColumns[column].share
          : FieldColumnShare(fieldColumns[static_cast<std::size_t>(column - kTextColumns)]);
  return clientWidth * share / whole;
}

void QsoListForm::OnAdd() {
  QsoList& list = qsos_;
  if (list.Count() >= QsoList::kCapacity) {
    messages_.Show(kQsoListFullMessage);
    return;
  }
  EditQsoForm dlg;
  // A transfer may fill the list while the Edit QSO dialog is open; the QSO typed in is then not
  // stored, and the user is told so rather than left to find it missing.
  if (editDialog_.DoModal(dlg) && !list.Append(dlg.Texts(), dlg.Fields()))
    messages_.Show(kQsoListFullMessage);
  RefillList();
}

std::string DeleteSelectedQuestion(int count) {
  return "Delete the " + std::to_string(count) + " selected QSOs?";
}

void QsoListForm::OnDelete() {
  if (table_.SelectedCount() == 0) return;
  QsoList& list = qsos_;
  std::vector<int> rows;
  for (int row = 0; row < list.Count(); ++row) {
    if (table_.IsSelected(row)) rows.push_back(row);
  }
  if (rows.empty()) {
    messages_.Show(kBadSelectionMessage);
    return;
  }
  const int count = static_cast<int>(rows.size());
  if (count > 1 && !ask_(DeleteSelectedQuestion(count))) return;
  // From the last one back, so that the rows still to go keep their indexes.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) list.RemoveAt(*it);
  RefillList();
}

void QsoListForm::OnEdit() {
  if (table_.SelectedCount() == 0) return;
  QsoList& list = qsos_;
  // One dialog per selected row, in list order; cancelling one skips only that QSO.
  for (int i = 0; i < list.Count(); ++i) {
    if (!table_.IsSelected(i)) continue;
    EditQsoForm dlg;
    dlg.CopyFrom(*list.At(i));
    if (editDialog_.DoModal(dlg)) {
      list.records[i] = dlg.Record();
      UpdateRow(i);
    }
  }
  RefillList();
}

void QsoListForm::OnSortByCall() {
  qsos_.SortByCall();
  RefillList();
}

void QsoListForm::OnSelectFont(FontChooser& chooser) {
  const FontRequest request{FontHeightForSize(qsoStyle_.size), std::string(qsoStyle_.face.view()),
                            qsoStyle_.weight, qsoStyle_.italic, qsoStyle_.color};
  const auto choice = chooser.Choose(request);
  if (!choice) return;
  // Underline and strike-out are not kept; the renderer draws QSO data without them.
  qsoStyle_.italic = choice->italic ? 1 : 0;
  qsoStyle_.weight = choice->bold ? 700 : 400;
  qsoStyle_.face = ChosenFace(std::string(qsoStyle_.face.view()), *choice);
  qsoStyle_.size = FontSizeForHeight(choice->height);
  qsoStyle_.color = choice->color;
}

void QsoListForm::OnQsoColor(ColorChooser& chooser) {
  if (const auto color = chooser.Choose(qsoStyle_.color, customColors_)) {
    qsoStyle_.color = *color;
  }
}

void QsoListForm::RefillList() {
  table_.DeleteAllRows();
  if (auto columns = FieldColumnsFor(qsos_); columns != fieldColumns_) {
    fieldColumns_ = std::move(columns);
    table_.SetFieldColumns(fieldColumns_);
  }
  for (int i = 0; i < qsos_.Count(); ++i) table_.InsertRow(i, *qsos_.At(i));
}

void QsoListForm::UpdateRow(int i) {
  if (const QsoRecord* r = qsos_.At(i)) table_.SetRow(i, *r);
}

}  // namespace carteo
