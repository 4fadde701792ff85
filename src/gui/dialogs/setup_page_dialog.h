#pragma once
// The "Setup Page" dialog on screen.

#include "dialogs/property_dialog.h"
#include "dialogs/setup_page_form.h"

namespace carteo {

class SetupPageDialog : public PropertyDialogOf<SetupPageForm> {
 public:
  SetupPageDialog(QWidget* parent, SetupPageForm& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
