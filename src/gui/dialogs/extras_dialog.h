#pragma once
// The "Extras Properties" dialog on screen.

#include "dialogs/extras_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class ExtrasDialog : public PropertyDialogOf<ExtrasForm> {
 public:
  ExtrasDialog(QWidget* parent, ExtrasForm& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
