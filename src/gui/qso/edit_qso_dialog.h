#pragma once
// The "Edit QSO Information" dialog on screen, and the port through which the QSO List dialog
// opens it.

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <array>

#include "dialogs/edit_qso_form.h"
#include "dialogs/property_dialog.h"
#include "model/qso_fields.h"

class QFormLayout;

namespace carteo {

class EditQsoDialog : public PropertyDialogOf<EditQsoForm> {
  Q_OBJECT

 public:
  EditQsoDialog(QWidget* parent, EditQsoForm& dlg, Settings& settings, MessageSink& messages);

  // The box of one of the QSO's other fields, named by its ADIF name ("NAME").
  QLineEdit* fieldBox(QsoField field) const { return fieldBoxes_[Index(field)]; }
  // "More fields": checked, every field of the table has its row.
  QToolButton* moreFieldsButton() const { return moreFields_; }

 protected:
  std::optional<Refusal<Field>> SaveFields() override;

 private:
  static std::size_t Index(QsoField field) { return static_cast<std::size_t>(field); }
  QScrollArea* MakeFieldRows();
  void ShowFieldRows(bool moreFields);

  QFormLayout* fieldForm_ = nullptr;
  QScrollArea* fieldArea_ = nullptr;
  QToolButton* moreFields_ = nullptr;
  std::array<QLineEdit*, kQsoFieldCount> fieldBoxes_{};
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
