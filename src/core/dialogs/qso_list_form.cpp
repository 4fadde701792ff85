#include "dialogs/qso_list_form.h"

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "dialogs/font_chooser.h"

namespace carteo {

int QsoColumnWidth(int column, int clientWidth) {
  return clientWidth * kQsoColumns[column].share / 472;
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
  if (editDialog_.DoModal(dlg) && !list.Append(dlg.Texts())) messages_.Show(kQsoListFullMessage);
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
      list.ReplaceAt(i, dlg.Texts());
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
  for (int i = 0; i < qsos_.Count(); ++i) table_.InsertRow(i, *qsos_.At(i));
}

void QsoListForm::UpdateRow(int i) {
  if (const QsoRecord* r = qsos_.At(i)) table_.SetRow(i, *r);
}

}  // namespace carteo
