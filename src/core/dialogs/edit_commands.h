#pragma once
// The seven commands of the Set menu. Each fills its dialog from the card, runs it, and only when
// the user confirms copies the values back, marks the document modified and redraws its views.
// The Card, Call, Address and Block commands also save the settings.

#include "dialogs/call_sign_dlg.h"
#include "dialogs/card_options_dlg.h"
#include "dialogs/extras_dlg.h"
#include "dialogs/greeting_dlg.h"
#include "dialogs/info_block_dlg.h"
#include "dialogs/name_address_dlg.h"
#include "dialogs/setup_page_dlg.h"
#include "formats/carteo_doc.h"

namespace carteo {

// The window side of one command: shows its dialog and redraws the document's views.
template <class Dlg>
class EditSession {
 public:
  virtual ~EditSession() = default;
  // Runs the dialog modally; true when the user confirmed with OK.
  virtual bool DoModal(Dlg& dlg) = 0;
  virtual void UpdateAllViews() = 0;
};

// Each returns true when the dialog ended with OK and the card changed.
bool OnSetPage(CCarteoDoc& doc, EditSession<CSetupPageDlg>& session);
bool OnSetCard(CCarteoDoc& doc, EditSession<CCardOptionsDlg>& session);
bool OnSetCall(CCarteoDoc& doc, EditSession<CCallSignDlg>& session);
bool OnSetAddress(CCarteoDoc& doc, EditSession<CNameAddressDlg>& session);
bool OnSetBlock(CCarteoDoc& doc, EditSession<CInfoBlockDlg>& session);
bool OnSetGreeting(CCarteoDoc& doc, EditSession<CGreetingDlg>& session);
bool OnSetExtras(CCarteoDoc& doc, EditSession<CExtrasDlg>& session);

}  // namespace carteo
