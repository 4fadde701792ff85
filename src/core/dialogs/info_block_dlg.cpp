#include "dialogs/info_block_dlg.h"

namespace carteo {

using D = CInfoBlockDlg;

void ApplyLabelRule(ControlPort& controls) {
  if (controls.GetCheck(D::kLabel89Box)) {
    controls.SetCheck(D::kLabel102Box, false);
    controls.SetCheck(D::kFillBox, true);
  }
  if (controls.GetCheck(D::kLabel102Box)) {
    controls.SetCheck(D::kLabel89Box, false);
    controls.SetCheck(D::kFillBox, true);
  }
  if (controls.GetCheck(D::kDisableBox)) {
    for (int id : {D::kLabel89Box, D::kLabel102Box, D::kFillBox}) controls.Enable(id, false);
    return;
  }
  const bool label = controls.GetCheck(D::kLabel89Box) || controls.GetCheck(D::kLabel102Box);
  controls.Enable(D::kLabel89Box, true);
  controls.Enable(D::kLabel102Box, true);
  controls.Enable(D::kFillBox, !label);
}

void CInfoBlockDlg::CopyFrom(const CardTemplate& card) {
  m_font = FontValuesFrom(card.m_blockStyle);
  m_pos = card.m_blockPos;
  m_background = card.m_blockBackground;
  m_disabled = card.m_blockDisabled;
  m_filled = card.m_blockFilled;
  m_label89 = card.m_blockLabel == 1 ? 1 : 0;
  m_label102 = card.m_blockLabel == 2 ? 1 : 0;
}

void CInfoBlockDlg::CopyTo(CardTemplate& card) const {
  CopyFontValues(m_font, card.m_blockStyle);
  card.m_blockPos = m_pos;
  card.m_blockBackground = m_background;
  card.m_blockDisabled = m_disabled;
  card.m_blockFilled = m_filled != 0 ? 1 : 0;
  card.m_blockLabel = m_label89 != 0 ? 1 : m_label102 != 0 ? 2 : 0;
}

void CInfoBlockDlg::DoDataExchange(DataExchange& dx) {
  dx.Int(kXBox, m_pos.x);
  dx.Int(kYBox, m_pos.y);
  ExchangeFont(dx, kFontBoxes, m_font);
  dx.Color(kBackgroundBox, m_background);
  dx.Check(kDisableBox, m_disabled);
  dx.Check(kFillBox, m_filled);
  dx.Check(kLabel89Box, m_label89);
  dx.Check(kLabel102Box, m_label102);
  if (!dx.refusal()) ApplyLabelRule(dx.controls());
}

void CInfoBlockDlg::OnChooseFont(ControlPort& controls, FontChooser& chooser) {
  ChooseFont(controls, chooser, kFontBoxes, m_font);
  controls.Invalidate(kBackgroundBox);
}

void CInfoBlockDlg::OnChooseColor(ControlPort& controls, ColorChooser& chooser,
                                  CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, kFontBoxes.color, m_font.color);
  controls.Invalidate(kBackgroundBox);
}

void CInfoBlockDlg::OnBackgroundColor(ControlPort& controls, ColorChooser& chooser,
                                      CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, kBackgroundBox, m_background);
  controls.Invalidate(kFontBoxes.color);
}

void CInfoBlockDlg::OnCheckClicked(ControlPort& controls, int box) {
  if (box == kLabel89Box && controls.GetCheck(kLabel89Box)) controls.SetCheck(kLabel102Box, false);
  if (box == kLabel102Box && controls.GetCheck(kLabel102Box)) controls.SetCheck(kLabel89Box, false);
  ApplyLabelRule(controls);
}

}  // namespace carteo
