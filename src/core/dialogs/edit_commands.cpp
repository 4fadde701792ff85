#include "dialogs/edit_commands.h"

#include "base/fixed_text.h"

namespace carteo {

namespace {
// Most dialogs show the card alone; Card Options also shows the document's path.
template <class Dlg>
void Fill(Dlg& dlg, const CCarteoDoc& doc) {
  dlg.CopyFrom(doc.card);
}
void Fill(CCardOptionsDlg& dlg, const CCarteoDoc& doc) {
  dlg.CopyFrom(doc);
}

// The pattern every command shares; `apply` copies the values back and does the command's own
// steps.
template <class Dlg, class Apply>
bool RunEdit(CCarteoDoc& doc, EditSession<Dlg>& session, Apply apply) {
  Dlg dlg;
  Fill(dlg, doc);
  if (!session.DoModal(dlg)) return false;
  apply(dlg);
  doc.SetModifiedFlag(true);
  session.UpdateAllViews();
  return true;
}

template <class Dlg>
bool RunPlainEdit(CCarteoDoc& doc, EditSession<Dlg>& session) {
  return RunEdit(doc, session, [&](const Dlg& dlg) { dlg.CopyTo(doc.card); });
}
}  // namespace

bool OnSetPage(CCarteoDoc& doc, EditSession<CSetupPageDlg>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetCard(CCarteoDoc& doc, EditSession<CCardOptionsDlg>& session) {
  return RunEdit(doc, session, [&](const CCardOptionsDlg& dlg) {
    doc.SetWallpaper(dlg.m_wallpaper);
    doc.card.m_cardColor = dlg.m_cardColor;
    // Unchecking the box leaves the default card as it was.
    if (dlg.m_makeDefault != 0 && CanBeDefaultCard(doc.GetPathName())) {
      CopyText(doc.settings().DefaultCard, doc.GetPathName());
    }
    doc.settings().SaveSettings();
  });
}

bool OnSetCall(CCarteoDoc& doc, EditSession<CCallSignDlg>& session) {
  return RunEdit(doc, session, [&](const CCallSignDlg& dlg) {
    dlg.CopyTo(doc.card);
    CopyText(doc.settings().DefaultCall, TextOf(doc.card.m_call));
    doc.settings().SaveSettings();
  });
}

bool OnSetAddress(CCarteoDoc& doc, EditSession<CNameAddressDlg>& session) {
  return RunEdit(doc, session, [&](const CNameAddressDlg& dlg) {
    dlg.CopyTo(doc.card);
    Settings& settings = doc.settings();
    CopyText(settings.DefaultAddr1, TextOf(doc.card.m_addrLines[0]));
    CopyText(settings.DefaultAddr2, TextOf(doc.card.m_addrLines[1]));
    CopyText(settings.DefaultAddr3, TextOf(doc.card.m_addrLines[2]));
    CopyText(settings.DefaultAddr4, TextOf(doc.card.m_addrLines[3]));
    settings.SaveSettings();
  });
}

bool OnSetBlock(CCarteoDoc& doc, EditSession<CInfoBlockDlg>& session) {
  // The settings are saved for the custom colours the choosers may have changed.
  return RunEdit(doc, session, [&](const CInfoBlockDlg& dlg) {
    dlg.CopyTo(doc.card);
    doc.settings().SaveSettings();
  });
}

bool OnSetGreeting(CCarteoDoc& doc, EditSession<CGreetingDlg>& session) {
  return RunPlainEdit(doc, session);
}

bool OnSetExtras(CCarteoDoc& doc, EditSession<CExtrasDlg>& session) {
  return RunPlainEdit(doc, session);
}

}  // namespace carteo
