#pragma once
// The "Set Info Block Properties" dialog on screen.

#include "dialogs/info_block_dlg.h"
#include "dialogs/property_dialog.h"

namespace carteo {

class InfoBlockDialog : public PropertyDialogOf<CInfoBlockDlg> {
 public:
  InfoBlockDialog(QWidget* parent, CInfoBlockDlg& dlg, Settings& settings, MessageSink& messages);
};

}  // namespace carteo
