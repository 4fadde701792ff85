#pragma once
// The "Name/Address Properties" dialog on screen.

#include "dialogs/name_address_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class NameAddressDialog : public PropertyDialogOf<CNameAddressDlg> {
 public:
  NameAddressDialog(QWidget* parent, CNameAddressDlg& dlg, Settings& settings,
                    MessageSink& messages);
};

}  // namespace carteo
