#include "qso/qso_list_dlg.h"

#include "dialogs/font_chooser.h"
#include "util/fixed_text.h"

namespace carteo {

int QSOColumnWidth(int column, int clientWidth) {
  return clientWidth * kQSOColumns[column].share / 472;
}

void CQSOListDlg::OnAdd() {
  QSOList& list = app_.qsos;
  if (list.Count() >= QSOList::kCapacity) {
    messages_.Show(kQSOListFullMessage);
    return;
  }
  CEditQSODlg dlg;
  // A transfer may fill the list while the Edit QSO dialog is open; the QSO typed in is then not
  // stored, and the user is told so rather than left to find it missing.
  if (editDialog_.DoModal(dlg) && !list.Append(dlg.Texts())) messages_.Show(kQSOListFullMessage);
  RefillList();
}

void CQSOListDlg::OnDelete() {
  const int selected = table_.SelectedCount();
  if (selected == 0) return;
  if (selected > 1) {
    messages_.Show(kDeleteOneMessage);
    return;
  }
  QSOList& list = app_.qsos;
  int row = 0;
  while (row < list.Count() && !table_.IsSelected(row)) ++row;
  if (row == list.Count()) {
    messages_.Show(kBadSelectionMessage);
    return;
  }
  list.RemoveAt(row);
  RefillList();
}

void CQSOListDlg::OnEdit() {
  if (table_.SelectedCount() == 0) return;
  QSOList& list = app_.qsos;
  // One dialog per selected row, in list order; cancelling one skips only that QSO.
  for (int i = 0; i < list.Count(); ++i) {
    if (!table_.IsSelected(i)) continue;
    CEditQSODlg dlg;
    dlg.CopyFrom(*list.At(i));
    if (editDialog_.DoModal(dlg)) {
      list.ReplaceAt(i, dlg.Texts());
      UpdateRow(i);
    }
  }
  RefillList();
}

void CQSOListDlg::OnSortByCall() {
  app_.qsos.SortByCall();
  RefillList();
}

void CQSOListDlg::OnSelectFont(FontChooser& chooser) {
  const FontRequest request{FontHeightForSize(app_.qsoFontSize),
                            std::string(TextOf(app_.qsoFontFace)), app_.qsoFontWeight,
                            app_.qsoFontItalic, app_.qsoTextColor};
  const auto choice = chooser.Choose(request);
  if (!choice) return;
  // Underline and strike-out are not kept; the renderer draws QSO data without them.
  app_.qsoFontItalic = choice->italic ? 1 : 0;
  app_.qsoFontWeight = choice->bold ? 700 : 400;
  CopyText(app_.qsoFontFace, choice->face);
  app_.qsoFontSize = FontSizeForHeight(choice->height);
  app_.qsoTextColor = choice->color;
}

void CQSOListDlg::OnQsoColor(ColorChooser& chooser) {
  if (const auto color = chooser.Choose(app_.qsoTextColor, app_.customColors)) {
    app_.qsoTextColor = *color;
  }
}

void CQSOListDlg::RefillList() {
  table_.DeleteAllRows();
  for (int i = 0; i < app_.qsos.Count(); ++i) table_.InsertRow(i, *app_.qsos.At(i));
}

void CQSOListDlg::UpdateRow(int i) {
  if (const QSORecord* r = app_.qsos.At(i)) table_.SetRow(i, *r);
}

}  // namespace carteo
