#include "dialogs/set_commands.h"

#include <QDialog>

#include "dialogs/call_sign_dialog.h"
#include "dialogs/card_options_dialog.h"
#include "dialogs/edit_commands.h"
#include "dialogs/extras_dialog.h"
#include "dialogs/greeting_dialog.h"
#include "dialogs/info_block_dialog.h"
#include "dialogs/name_address_dialog.h"
#include "dialogs/qr_code_dialog.h"
#include "dialogs/pictures_dialog.h"
#include "dialogs/setup_page_dialog.h"

namespace carteo {

namespace {

template <class Dlg, class Window>
class DialogSession : public EditSession<Dlg> {
 public:
  DialogSession(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews)
      : parent_(parent), doc_(doc), updateAllViews_(updateAllViews) {}
  bool DoModal(Dlg& dlg) override {
    Window window(parent_, dlg, doc_.settings(), doc_.messages());
    return window.exec() == QDialog::Accepted;
  }
  void UpdateAllViews() override {
    if (updateAllViews_) updateAllViews_();
  }

 private:
  QWidget* parent_;
  CardDocument& doc_;
  const RedrawViews& updateAllViews_;
};

template <class Window, class Dlg>
bool Run(bool (*command)(CardDocument&, EditSession<Dlg>&), QWidget* parent, CardDocument& doc,
         const RedrawViews& updateAllViews) {
  DialogSession<Dlg, Window> session(parent, doc, updateAllViews);
  return command(doc, session);
}

}  // namespace

bool RunSetPageCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<SetupPageDialog>(OnSetPage, parent, doc, updateAllViews);
}

bool RunSetCardCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<CardOptionsDialog>(OnSetCard, parent, doc, updateAllViews);
}

bool RunSetCallCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<CallSignDialog>(OnSetCall, parent, doc, updateAllViews);
}

bool RunSetAddressCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<NameAddressDialog>(OnSetAddress, parent, doc, updateAllViews);
}

bool RunSetBlockCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<InfoBlockDialog>(OnSetBlock, parent, doc, updateAllViews);
}

bool RunSetGreetingCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<GreetingDialog>(OnSetGreeting, parent, doc, updateAllViews);
}

bool RunSetExtrasCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<ExtrasDialog>(OnSetExtras, parent, doc, updateAllViews);
}

bool RunSetQrCodeCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<QrCodeDialog>(OnSetQrCode, parent, doc, updateAllViews);
}

bool RunSetPicturesCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews) {
  return Run<PicturesDialog>(OnSetPictures, parent, doc, updateAllViews);
}

}  // namespace carteo
