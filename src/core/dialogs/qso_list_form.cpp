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

void QsoListForm::OnInitDialog() {
  *withoutChanges_ = store_.View();
  *seen_ = store_.View();
  openedStyle_ = qsoStyle_;
  RefillList();
}

void QsoListForm::TakeOthersChanges(const QsoList& now) {
  if (now == *seen_) return;
  const int seen = seen_->Count();
  bool appended =
      now.Count() >= seen && now.Count() - seen <= QsoList::kCapacity - withoutChanges_->Count();
  for (int i = 0; appended && i < seen; ++i) appended = now.records[i] == seen_->records[i];
  if (appended) {
    for (int i = seen; i < now.Count(); ++i) {
      withoutChanges_->records[withoutChanges_->count++] = now.records[i];
    }
  } else {
    *withoutChanges_ = now;
  }
  *seen_ = now;
}

void QsoListForm::Save(const std::function<void(QsoList&)>& edit) {
  saving_ = true;
  // What others changed is in the list the edit runs on, and the store announces both as one.
  const StoreResult result = store_.Change([&](QsoList& list) {
    TakeOthersChanges(list);
    edit(list);
  });
  saving_ = false;
  *seen_ = store_.View();
  if (!result.ok) ShowNotSaved(messages_, result);
  RefillList();
}

void QsoListForm::OnListChanged() {
  if (!saving_) TakeOthersChanges(store_.View());
  RefillList();
}

void QsoListForm::OnCancel() {
  qsoStyle_ = openedStyle_;
  Save([this](QsoList& list) { list = *withoutChanges_; });
}

void QsoListForm::OnAdd() {
  if (store_.View().Count() >= QsoList::kCapacity) {
    messages_.Show(kQsoListFullMessage);
    return;
  }
  EditQsoForm dlg;
  if (!editDialog_.DoModal(dlg)) {
    RefillList();
    return;
  }
  // Another program may fill the list while the Edit QSO dialog is open; the QSO typed in is then
  // not stored, and the user is told so rather than left to find it missing.
  bool full = false;
  Save([&](QsoList& list) { full = !list.Append(dlg.Texts(), dlg.Fields()); });
  if (full) messages_.Show(kQsoListFullMessage);
}

std::string DeleteSelectedQuestion(int count) {
  return "Delete the " + std::to_string(count) + " selected QSOs?";
}

void QsoListForm::OnDelete() {
  if (table_.SelectedCount() == 0) return;
  const QsoList& shown = store_.View();
  std::vector<std::pair<int, QsoRecord>> rows;
  for (int row = 0; row < shown.Count(); ++row) {
    if (table_.IsSelected(row)) rows.emplace_back(row, *shown.At(row));
  }
  if (rows.empty()) {
    messages_.Show(kBadSelectionMessage);
    return;
  }
  const int count = static_cast<int>(rows.size());
  if (count > 1 && !ask_(DeleteSelectedQuestion(count))) return;
  // From the last one back, so that the rows still to go keep their places.
  Save([&](QsoList& list) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      const int at = FindQso(list, it->second, it->first);
      if (at >= 0) list.RemoveAt(at);
    }
  });
}

void QsoListForm::OnEdit() {
  if (table_.SelectedCount() == 0) return;
  std::vector<std::pair<int, QsoRecord>> rows;
  for (int i = 0; i < store_.View().Count(); ++i) {
    if (table_.IsSelected(i)) rows.emplace_back(i, *store_.View().At(i));
  }
  // One dialog per selected row, in list order; cancelling one skips only that QSO.
  for (const auto& [row, before] : rows) {
    EditQsoForm dlg;
    dlg.CopyFrom(before);
    if (!editDialog_.DoModal(dlg)) continue;
    Save([&, row = row, &before = before](QsoList& list) {
      const int at = FindQso(list, before, row);
      if (at >= 0) list.records[at] = dlg.Record();
    });
  }
  RefillList();
}

void QsoListForm::OnSortByCall() {
  Save([](QsoList& list) { list.SortByCall(); });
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

std::string_view QsoListForm::RowMark(const QsoRecord& r) const {
  if (countries_ == nullptr || noBureau_ == nullptr) return {};
  return noBureau_->Contains(BundleOf(r, countries_).entity) ? kNoBureauMark : std::string_view();
}

void QsoListForm::RefillList() {
  table_.DeleteAllRows();
  bool marks = false;
  for (int i = 0; i < store_.View().Count() && !marks; ++i) {
    marks = !RowMark(*store_.View().At(i)).empty();
  }
  auto columns = FieldColumnsFor(store_.View());
  if (columns != fieldColumns_ || marks != markColumn_) {
    fieldColumns_ = std::move(columns);
    markColumn_ = marks;
    table_.SetFieldColumns(fieldColumns_);
  }
  for (int i = 0; i < store_.View().Count(); ++i) table_.InsertRow(i, *store_.View().At(i));
}

void QsoListForm::UpdateRow(int i) {
  if (const QsoRecord* r = store_.View().At(i)) table_.SetRow(i, *r);
}

}  // namespace carteo
