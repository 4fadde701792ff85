#pragma once
// The "QSO List" dialog on screen: the table of QSOs and the buttons beside it. Every change is in
// the list at once; OK keeps them, and so do Escape and the window's close button, while Cancel
// takes them back.

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <memory>

#include "app/app_state.h"
#include "app/prompts.h"
#include "base/message_sink.h"
#include "dialogs/qso_list_form.h"
#include "dialogs/qt_choosers.h"
#include "qso/edit_qso_dialog.h"
#include "qso/transfer_receiver.h"

namespace carteo {

class QsoListDialog : public QDialog, private QsoRowTable {
  Q_OBJECT

 public:
  // While the dialog is open, transfer messages that `receiver` gets are handled as sent to the
  // dialog: the list takes them as usual and the table shows them at once; so does every other
  // change of the store (live QSOs, other programs sharing the folder). `receiver` may be null.
  // `prompts` asks before several QSOs are deleted. The dialog opens at the size it was last
  // closed at, kept in the profile.
  QsoListDialog(QWidget* parent, AppState& app, MessageSink& messages, Prompts& prompts,
                TransferReceiver* receiver);
  ~QsoListDialog() override;

  QTableWidget* table() const { return table_; }
  // The push button with control id `id`, or null.
  QPushButton* button(int id) const;

  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DeleteAllRows() override;
  void InsertRow(int row, const QsoRecord& record) override;
  void SetRow(int row, const QsoRecord& record) override;
  void SetFieldColumns(std::span<const QsoField> fields) override;
  int SelectedCount() override;
  bool IsSelected(int row) override;

  QPushButton* AddButton(int id, const char* text);
  // Runs one of the form's handlers, then widens the columns to what they now show.
  void Run(void (QsoListForm::*handler)());
  // The texts of `record` by column: the six texts, then the fields the table shows.
  QStringList RowTexts(const QsoRecord& record) const;
  // Widens every column that is narrower than its heading or its longest text.
  void FitColumns();

  Profile& profile_;
  QsoStore& store_;
  int listener_ = -1;
  QtEditQsoDialogPort editDialog_;
  QtFontChooser fontChooser_;
  QtColorChooser colorChooser_;
  QsoListForm dlg_;
  QTableWidget* table_;
  std::map<int, QPushButton*> buttons_;
  bool columnsSized_ = false;
  std::unique_ptr<TransferHandlerOverride> transfers_;
};

// QSOs > Edit's dialog: runs the QSO List dialog modally over `parent` until it is closed.
void RunQsoListDialog(QWidget* parent, AppState& app, MessageSink& messages, Prompts& prompts,
                      TransferReceiver* receiver);

}  // namespace carteo
