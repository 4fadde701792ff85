#pragma once
// The "Extras Properties" dialog on screen.

#include "dialogs/extras_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class ExtrasDialog : public PropertyDialogOf<CExtrasDlg> {
 public:
  ExtrasDialog(QWidget* parent, CExtrasDlg& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
