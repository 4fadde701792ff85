#pragma once
// The "Card Options" dialog on screen.

#include "dialogs/card_options_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class CardOptionsDialog : public PropertyDialogOf<CardOptionsForm> {
 public:
  CardOptionsDialog(QWidget* parent, CardOptionsForm& dlg, Settings& settings,
                    MessageSink& messages);

 private:
  QtFileChooser fileChooser_;
};

}  // namespace carteo
