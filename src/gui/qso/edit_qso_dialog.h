#pragma once
// The "Edit QSO Information" dialog on screen, and the port through which the QSO List dialog
// opens it.

#include "dialogs/edit_qso_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class EditQsoDialog : public PropertyDialogOf<EditQsoForm> {
  Q_OBJECT

 public:
  EditQsoDialog(QWidget* parent, EditQsoForm& dlg, Settings& settings, MessageSink& messages);
};

class QtEditQsoDialogPort : public EditQsoDialogPort {
 public:
  QtEditQsoDialogPort(QWidget* parent, Settings& settings, MessageSink& messages)
      : parent_(parent), settings_(settings), messages_(messages) {}
  bool DoModal(EditQsoForm& dlg) override;

 private:
  QWidget* parent_;
  Settings& settings_;
  MessageSink& messages_;
};

}  // namespace carteo
