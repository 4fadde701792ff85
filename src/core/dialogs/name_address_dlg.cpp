#include "dialogs/name_address_dlg.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

void CNameAddressDlg::CopyFrom(const CardTemplate& card) {
  for (int i = 0; i < kAddrLines; ++i) m_lines[i] = std::string(TextOf(card.m_addrLines[i]));
  m_font = FontValuesFrom(card.m_addrStyle);
  m_pos = card.m_addrPos;
}

void CNameAddressDlg::CopyTo(CardTemplate& card) const {
  for (int i = 0; i < kAddrLines; ++i) CopyText(card.m_addrLines[i], m_lines[i]);
  CopyFontValues(m_font, card.m_addrStyle);
  card.m_addrPos = m_pos;
}

void CNameAddressDlg::DoDataExchange(DataExchange& dx) {
  for (int i = 0; i < kAddrLines; ++i) dx.Text(kLineBox[i], m_lines[i], kLineMaxChars);
  dx.Int(kXBox, m_pos.x);
  dx.Int(kYBox, m_pos.y);
  ExchangeFont(dx, kFontBoxes, m_font);
}

void CNameAddressDlg::OnChooseFont(ControlPort& controls, FontChooser& chooser) {
  ChooseFont(controls, chooser, kFontBoxes, m_font);
}

void CNameAddressDlg::OnChooseColor(ControlPort& controls, ColorChooser& chooser,
                                    CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, kFontBoxes.color, m_font.color);
}

}  // namespace carteo
