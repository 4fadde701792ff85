#include "app/main_frame.h"

#include "app/commands.h"
#include "app/qso_commands.h"

namespace carteo {

void MainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_, *this, messages_);
}

void MainFrame::OnUpdateQsoClear() {
  actions_[cmd::kQsoClear]->setEnabled(carteo::OnUpdateQsoClear(app_, *this));
}

}  // namespace carteo
