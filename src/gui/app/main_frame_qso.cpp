#include "app/main_frame.h"

#include "app/commands.h"
#include "dialogs/qso_commands.h"
#include "import/import_qso_dialog.h"
#include "qso/qso_list_dialog.h"

namespace carteo {

void MainFrame::OnQsoEdit() {
  carteo::OnQsoEdit(
      app_.qsos, app_.settings, [this] { RunQsoListDialog(this, app_, messages_, receiver_); },
      *this, messages_);
}

void MainFrame::OnQsoImport() {
  carteo::OnQsoImport(
      app_.qsos, app_.settings, [this] { RunImportQsoDialog(this, app_, messages_); }, *this);
}

void MainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_.qsos, app_.settings, *this, messages_);
}

void MainFrame::OnUpdateQsoClear() {
  actions_[cmd::kQsoClear]->setEnabled(carteo::OnUpdateQsoClear(app_.qsos, app_.settings, *this));
}

}  // namespace carteo
