#pragma once
// The "Pictures" dialog on screen.

#include "dialogs/pictures_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class PicturesDialog : public PropertyDialogOf<PicturesForm> {
 public:
  PicturesDialog(QWidget* parent, PicturesForm& dlg, Settings& settings, MessageSink& messages);

 private:
  QtFileChooser fileChooser_;
};

}  // namespace carteo
