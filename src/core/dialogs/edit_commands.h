#pragma once
// The eight commands of the Set menu. Each fills its dialog from the card, runs it, and only when
// the user confirms copies the values back, marks the document modified and redraws its views.
// The Card, Call, Address and Block commands also save the settings.

#include <string>
#include <string_view>

#include "dialogs/call_sign_form.h"
#include "dialogs/card_options_form.h"
#include "dialogs/extras_form.h"
#include "dialogs/greeting_form.h"
#include "dialogs/info_block_form.h"
#include "dialogs/name_address_form.h"
#include "dialogs/pictures_form.h"
#include "dialogs/qr_code_form.h"
#include "dialogs/setup_page_form.h"
#include "formats/card_document.h"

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
bool OnSetPage(CardDocument& doc, EditSession<SetupPageForm>& session);
bool OnSetCard(CardDocument& doc, EditSession<CardOptionsForm>& session);
bool OnSetCall(CardDocument& doc, EditSession<CallSignForm>& session);
bool OnSetAddress(CardDocument& doc, EditSession<NameAddressForm>& session);
bool OnSetBlock(CardDocument& doc, EditSession<InfoBlockForm>& session);
bool OnSetGreeting(CardDocument& doc, EditSession<GreetingForm>& session);
bool OnSetExtras(CardDocument& doc, EditSession<ExtrasForm>& session);
bool OnSetQrCode(CardDocument& doc, EditSession<QrCodeForm>& session);

// A wallpaper file that can't be read leaves the wallpaper as it was, and the user is told why.
// A picture file that can't be read is placed all the same, shown as missing, and the user is told
// why.
bool OnSetPictures(CardDocument& doc, EditSession<PicturesForm>& session);

// What the user is told when the wallpaper file can't be used: the path, then the reason on a line
// of its own.
std::string WallpaperRefusedMessage(std::string_view path, std::string_view reason);
// What the user is told when a picture file just chosen can't be shown: the slot (counted from 1)
// and the reason, then the path on a line of its own.
std::string PictureRefusedMessage(int slot, std::string_view path, std::string_view reason);

}  // namespace carteo
