#pragma once
// The "Setup Page" dialog on screen.

#include "dialogs/property_dialog.h"
#include "dialogs/setup_page_dlg.h"

namespace carteo {

class SetupPageDialog : public PropertyDialogOf<CSetupPageDlg> {
 public:
  SetupPageDialog(QWidget* parent, CSetupPageDlg& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
