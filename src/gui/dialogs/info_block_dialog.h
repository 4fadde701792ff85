#pragma once
// The "Set Info Block Properties" dialog on screen.

#include "dialogs/info_block_form.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class InfoBlockDialog : public PropertyDialogOf<InfoBlockForm> {
 public:
  InfoBlockDialog(QWidget* parent, InfoBlockForm& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
