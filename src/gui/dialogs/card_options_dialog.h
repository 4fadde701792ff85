#pragma once
// The "Card Options" dialog on screen.

#include "dialogs/card_options_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class CardOptionsDialog : public PropertyDialogOf<CCardOptionsDlg> {
 public:
  CardOptionsDialog(QWidget* parent, CCardOptionsDlg& dlg, Settings& settings,
                    MessageSink& messages);

 private:
  QtFileChooser fileChooser_;
};

}  // namespace carteo
