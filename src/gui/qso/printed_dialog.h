#pragma once
// QSOs > Printed: the print history day by day, newest first, and a button that puts a day's
// QSOs back on the list for printing again.

#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <vector>

#include "base/message_sink.h"
#include "dialogs/printed_history.h"
#include "store/qso_store.h"

namespace carteo {

class PrintedDialog : public QDialog {
  Q_OBJECT

 public:
  // The history is read from `store` once, as the dialog opens; `messages` tells how a put-back
  // went.
  PrintedDialog(QWidget* parent, QsoStore& store, MessageSink& messages);

  // One top-level row per day, its QSOs under it.
  QTreeWidget* tree() const { return tree_; }
  QPushButton* putBackButton() const { return putBack_; }

 private:
  // The day of the current row, whether the day or one of its QSOs is chosen; null when none.
  const PrintedDay* CurrentDay() const;
  void OnPutBack();

  QsoStore& store_;
  MessageSink& messages_;
  std::vector<PrintedDay> days_;
  QTreeWidget* tree_;
  QPushButton* putBack_;
};

}  // namespace carteo
