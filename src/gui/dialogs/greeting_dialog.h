#pragma once
// The "Setup Greeting Line" dialog on screen.

#include "dialogs/greeting_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class GreetingDialog : public PropertyDialogOf<CGreetingDlg> {
 public:
  GreetingDialog(QWidget* parent, CGreetingDlg& dlg, Settings& settings, MessageSink& messages);

 private:
  QGroupBox* AddLineGroup(const char* title, const GreetingLineFields<CGreetingDlg::Field>& fields,
                          const char* chooseText, bool upper);
};

}  // namespace carteo
