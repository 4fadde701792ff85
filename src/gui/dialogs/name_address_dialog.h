#pragma once
// The "Name/Address Properties" dialog on screen.

#include "dialogs/name_address_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class NameAddressDialog : public PropertyDialogOf<NameAddressForm> {
 public:
  NameAddressDialog(QWidget* parent, NameAddressForm& dlg, Settings& settings,
                    MessageSink& messages);
};

}  // namespace carteo
