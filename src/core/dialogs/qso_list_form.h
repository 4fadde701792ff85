#pragma once
// The QSO List dialog: a table of the application's QSO list with buttons that add, delete, edit
// and sort QSOs. Every change is saved as it is made; OK keeps them all, Cancel takes them back.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/message_sink.h"
#include "dialogs/choosers.h"
#include "dialogs/edit_qso_form.h"
#include "dialogs/qso_commands.h"
#include "formats/bureau.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "store/qso_store.h"

namespace carteo {

// The table of QSOs: row i shows record i and carries i as its item data.
class QsoRowTable {
 public:
  virtual ~QsoRowTable() = default;
  virtual void DeleteAllRows() = 0;
  // Adds row `row` at the end.
  virtual void InsertRow(int row, const QsoRecord& record) = 0;
  virtual void SetRow(int row, const QsoRecord& record) = 0;
  // The columns after the six texts become one per field of `fields`, headed by the field's
  // caption and showing its value; called with no rows in the table.
  virtual void SetFieldColumns(std::span<const QsoField> fields) = 0;
  virtual int SelectedCount() = 0;
  virtual bool IsSelected(int row) = 0;
};

struct QsoColumn {
  const char* heading;
  int share;  // of 472, the table's width being divided once when the dialog opens
};
inline constexpr QsoColumn kQsoColumns[] = {{"Call", 70},       {"Date", 80},  {"Time", 60},
                                            {"Freq/Mode", 120}, {"Power", 70}, {"Report", 70}};

// The fields the table may show after the six texts. Each has its column only while some QSO of
// the list holds it, so that a list of bare contacts keeps the six columns a card prints.
struct QsoFieldColumn {
  QsoField field;
  int share;  // added to the 472 that the six texts' columns share
};
inline constexpr QsoFieldColumn kQsoFieldColumns[] = {{QsoField::kName, 90},
                                                      {QsoField::kQslVia, 80}};

// The fields of kQsoFieldColumns, in its order, that some QSO of `list` holds.
std::vector<QsoField> FieldColumnsFor(const QsoList& list);

// The width of `column` in a table whose client area is `clientWidth` wide, the columns after the
// six texts being those of `fieldColumns`: each column's share of the area. Without field columns
// the six share it in 472ths.
int QsoColumnWidth(int column, int clientWidth, std::span<const QsoField> fieldColumns = {});

inline constexpr const char* kQsoListFullMessage =
    "The QSO list is full: it holds 1000 QSOs, and no more can be added.";
// "Delete the N selected QSOs?"
std::string DeleteSelectedQuestion(int count);
inline constexpr const char* kBadSelectionMessage = "Bad error Q1";

class QsoListForm {
 public:
  static constexpr int kAddButton = 1052;
  static constexpr int kDeleteButton = 1053;
  static constexpr int kEditButton = 1054;
  static constexpr int kList = 1055;
  static constexpr int kSelectFontButton = 1063;
  static constexpr int kColorButton = 1066;
  static constexpr int kSortButton = 1100;

  // `ask` confirms the deletion of several QSOs at once.
  // Every change goes through `store`, one change per button, and is made to the list as it is
  // stored then; the table shows the store's view.
  QsoListForm(QsoStore& store, TextStyle& qsoStyle, CustomColors& customColors, QsoRowTable& table,
              MessageSink& messages, EditQsoDialogPort& editDialog, AskYesNo ask)
      : store_(store),
        qsoStyle_(qsoStyle),
        customColors_(customColors),
        table_(table),
        messages_(messages),
        editDialog_(editDialog),
        ask_(std::move(ask)) {}

  // Notes the list and the QSO font and colour as they are, for Cancel.
  void OnInitDialog();
  // Cancel: the list goes back to what it held when the dialog opened, and the QSO font and colour
  // to theirs. QSOs that others appended meanwhile (live sources, logging programs, another
  // window) stay behind it; after another kind of change by others (an edit, a removal), the list
  // goes back to what it held after that change, never dropping theirs.
  void OnCancel();
  // The store changed, by this dialog or by others; the table shows the list as it now is.
  void OnListChanged();
  void OnAdd();
  // One selected QSO goes at once; several go together after the user has said Yes.
  void OnDelete();
  // Also on a double click in the table.
  void OnEdit();
  void OnSortByCall();
  // The font and colour in which QSO data are printed; they last until the program ends.
  void OnSelectFont(FontChooser& chooser);
  // The chooser offers the application's custom colours and may change them.
  void OnQsoColor(ColorChooser& chooser);

  // QSOs whose card goes to an entity without a forwarding bureau are marked kNoBureauMark in a
  // last column, which the table shows while the list holds such a QSO; without a country file
  // nothing is marked. Takes effect at the next RefillList.
  void SetBureaus(const CountryFile* countries, const NoBureauList* noBureau) {
    countries_ = countries;
    noBureau_ = noBureau;
  }
  // Whether the table shows the mark column, and what it shows for `r`.
  bool HasMarkColumn() const { return markColumn_; }
  std::string_view RowMark(const QsoRecord& r) const;

  // Shows the list as it is now, with the field columns it needs; any selection is lost.
  void RefillList();
  void UpdateRow(int i);
  // The fields whose columns the table shows after the six texts.
  const std::vector<QsoField>& FieldColumns() const { return fieldColumns_; }

 private:
  // Saves one change and shows the list as it now is; a change that can't be saved is reported.
  void Save(const std::function<void(QsoList&)>& edit);
  // Takes what others changed since the list was last seen into what Cancel goes back to.
  void TakeOthersChanges(const QsoList& now);

  QsoStore& store_;
  TextStyle& qsoStyle_;
  CustomColors& customColors_;
  QsoRowTable& table_;
  MessageSink& messages_;
  EditQsoDialogPort& editDialog_;
  AskYesNo ask_;
  std::vector<QsoField> fieldColumns_;
  const CountryFile* countries_ = nullptr;
  const NoBureauList* noBureau_ = nullptr;
  bool markColumn_ = false;
  // What Cancel goes back to: the list without this dialog's changes, and the list as last seen.
  std::unique_ptr<QsoList> withoutChanges_ = std::make_unique<QsoList>();
  std::unique_ptr<QsoList> seen_ = std::make_unique<QsoList>();
  TextStyle openedStyle_;
  bool saving_ = false;
};

}  // namespace carteo
