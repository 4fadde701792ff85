#pragma once
// The "Edit QSO Information" dialog on screen, and the port through which the QSO List dialog
// opens it.

#include "dialogs/property_dialog.h"
#include "qso/edit_qso_dlg.h"

namespace carteo {

class EditQsoDialog : public PropertyDialogOf<CEditQSODlg> {
  Q_OBJECT

 public:
  EditQsoDialog(QWidget* parent, CEditQSODlg& dlg, CCarteoApp& app, MessageSink& messages);
};

class QtEditQSODialogPort : public EditQSODialogPort {
 public:
  QtEditQSODialogPort(QWidget* parent, CCarteoApp& app, MessageSink& messages)
      : parent_(parent), app_(app), messages_(messages) {}
  bool DoModal(CEditQSODlg& dlg) override;

 private:
  QWidget* parent_;
  CCarteoApp& app_;
  MessageSink& messages_;
};

}  // namespace carteo
