#pragma once
// The "Call Sign Properties" dialog on screen.

#include "dialogs/call_sign_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class CallSignDialog : public PropertyDialogOf<CCallSignDlg> {
 public:
  CallSignDialog(QWidget* parent, CCallSignDlg& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
