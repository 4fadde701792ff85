#pragma once
// The "Setup Greeting Line" dialog on screen.

#include "dialogs/greeting_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class GreetingDialog : public PropertyDialogOf<GreetingForm> {
 public:
  GreetingDialog(QWidget* parent, GreetingForm& dlg, Settings& settings, MessageSink& messages);

 private:
  QGroupBox* AddLineGroup(const char* title, const GreetingLineFields<GreetingForm::Field>& fields,
                          const char* chooseText, bool upper);
};

}  // namespace carteo
