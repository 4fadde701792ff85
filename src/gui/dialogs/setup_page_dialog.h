#pragma once
// The "Setup Page" dialog on screen, with the card places that fit the paper of Print Setup to
// choose from and a line that names each card running past the paper's printable area.

#include "dialogs/property_dialog.h"
#include "dialogs/setup_page_form.h"
#include "render/paper.h"

class QComboBox;
class QLabel;

namespace carteo {

class SetupPageDialog : public PropertyDialogOf<SetupPageForm> {
 public:
  SetupPageDialog(QWidget* parent, SetupPageForm& dlg, Settings& settings, MessageSink& messages);

  QComboBox* layouts() const { return layouts_; }
  QLabel* warning() const { return warning_; }

 private:
  void ApplyLayout(int index);
  void ShowWarning();

  Paper paper_;
  bool landscape_ = false;  // the places chosen last were a landscape layout's
  std::vector<CardLayout> choices_;
  QComboBox* layouts_ = nullptr;
  QLabel* warning_ = nullptr;
};

}  // namespace carteo
