#pragma once
// The "Call Sign Properties" dialog on screen.

#include "dialogs/call_sign_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class CallSignDialog : public PropertyDialogOf<CallSignForm> {
 public:
  CallSignDialog(QWidget* parent, CallSignForm& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
