#include "dialogs/edit_commands.h"

#include <string>

#include "base/fixed_text.h"

namespace carteo {

namespace {
// Most dialogs show the card alone; Card Options also shows the document's path.
template <class Dlg>
void Fill(Dlg& dlg, const CardDocument& doc) {
  dlg.CopyFrom(doc.card);
}
void Fill(CardOptionsForm& dlg, const CardDocument& doc) {
  dlg.CopyFrom(doc);
}

// The pattern every command shares; `apply` copies the values back and does the command's own
// steps.
template <class Dlg, class Apply>
bool RunEdit(CardDocument& doc, EditSession<Dlg>& session, Apply apply) {
  Dlg dlg;
  Fill(dlg, doc);
  if (!session.DoModal(dlg)) return false;
  apply(dlg);
  doc.SetModifiedFlag(true);
  session.UpdateAllViews();
  return true;
}

template <class Dlg>
bool RunPlainEdit(CardDocument& doc, EditSession<Dlg>& session) {
  return RunEdit(doc, session, [&](const Dlg& dlg) { dlg.CopyTo(doc.card); });
}
}  // namespace

bool OnSetPage(CardDocument& doc, EditSession<SetupPageForm>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetCard(CardDocument& doc, EditSession<CardOptionsForm>& session) {
  return RunEdit(doc, session, [&](const CardOptionsForm& dlg) {
    if (std::string why; !doc.SetWallpaper(dlg.m_wallpaper, &why)) {
      doc.messages().Show(WallpaperRefusedMessage(dlg.m_wallpaper, why));
    }
    doc.card.m_cardColor = dlg.m_cardColor;
    // Unchecking the box leaves the default card as it was.
    if (dlg.m_makeDefault != 0 && CanBeDefaultCard(doc.GetPathName())) {
      doc.settings().DefaultCard = doc.GetPathName();
    }
    doc.settings().SaveSettings();
  });
}

namespace {
// A text of the card for a setting, which holds Windows-1252: a text with characters beyond it
// leaves the setting as it was.
template <std::size_t N, std::size_t M>
void KeepAsSetting(FixedText<N>& setting, const CardTemplate& card, const FixedText<M>& text) {
  if (const auto bytes = Windows1252FromUtf8(CardTextUtf8(card, text.view()))) setting = *bytes;
}
}  // namespace

bool OnSetCall(CardDocument& doc, EditSession<CallSignForm>& session) {
  return RunEdit(doc, session, [&](const CallSignForm& dlg) {
    dlg.CopyTo(doc.card);
    KeepAsSetting(doc.settings().DefaultCall, doc.card, doc.card.m_call);
    doc.settings().SaveSettings();
  });
}

bool OnSetAddress(CardDocument& doc, EditSession<NameAddressForm>& session) {
  return RunEdit(doc, session, [&](const NameAddressForm& dlg) {
    dlg.CopyTo(doc.card);
    Settings& settings = doc.settings();
    KeepAsSetting(settings.DefaultAddr1, doc.card, doc.card.m_addrLines[0]);
    KeepAsSetting(settings.DefaultAddr2, doc.card, doc.card.m_addrLines[1]);
    KeepAsSetting(settings.DefaultAddr3, doc.card, doc.card.m_addrLines[2]);
    KeepAsSetting(settings.DefaultAddr4, doc.card, doc.card.m_addrLines[3]);
    settings.SaveSettings();
  });
}

bool OnSetBlock(CardDocument& doc, EditSession<InfoBlockForm>& session) {
  // The settings are saved for the custom colours the choosers may have changed.
  return RunEdit(doc, session, [&](const InfoBlockForm& dlg) {
    dlg.CopyTo(doc.card);
    doc.settings().SaveSettings();
  });
}

bool OnSetGreeting(CardDocument& doc, EditSession<GreetingForm>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetExtras(CardDocument& doc, EditSession<ExtrasForm>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetQrCode(CardDocument& doc, EditSession<QrCodeForm>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetPictures(CardDocument& doc, EditSession<PicturesForm>& session) {
  return RunEdit(doc, session, [&](const PicturesForm& dlg) {
    for (int i = 0; i < kPictureSlots; ++i) {
      const PictureElement picture = dlg.Element(i);
      const bool newFile = picture.path != doc.card.m_pictures[i].path;
      doc.SetPicture(i, picture);
      // A file the user has just chosen is named at once; one the card had already is named in
      // the status bar.
      if (!newFile) continue;
      if (const std::string why = doc.PictureProblem(i); !why.empty()) {
        doc.messages().Show(PictureRefusedMessage(i, picture.path.view(), why));
      }
    }
  });
}

std::string WallpaperRefusedMessage(std::string_view path, std::string_view reason) {
  std::string text = "Unable to use ";
  text.append(path).append(" as the wallpaper.\n").append(reason);
  return text;
}

std::string PictureRefusedMessage(int slot, std::string_view path, std::string_view reason) {
  std::string text = "Picture ";
  text.append(std::to_string(slot + 1)).append(" can't be shown: ").append(reason);
  text.append("\n").append(path);
  return text;
}

}  // namespace carteo
