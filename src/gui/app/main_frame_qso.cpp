#include "app/main_frame.h"

#include "app/commands.h"
#include "app/qso_commands.h"

namespace carteo {

void CMainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_, *this, messages_);
}

void CMainFrame::OnUpdateQsoClear() {
  actions_[cmd::kQsoClear]->setEnabled(carteo::OnUpdateQsoClear(app_, *this));
}

}  // namespace carteo
