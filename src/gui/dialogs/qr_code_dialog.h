#pragma once
// The "QR Code" dialog on screen.

#include "dialogs/property_dialog.h"
#include "dialogs/qr_code_form.h"

namespace carteo {

class QrCodeDialog : public PropertyDialogOf<QrCodeForm> {
 public:
  QrCodeDialog(QWidget* parent, QrCodeForm& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
