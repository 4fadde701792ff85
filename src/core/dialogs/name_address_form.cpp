#include "dialogs/name_address_form.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

void NameAddressForm::CopyFrom(const CardTemplate& card) {
  for (int i = 0; i < kAddrLines; ++i) m_lines[i] = CardTextUtf8(card, card.m_addrLines[i].view());
  m_font = FontValuesFrom(card.m_addrStyle);
  m_pos = card.m_addrPos;
}

void NameAddressForm::CopyTo(CardTemplate& card) const {
  for (int i = 0; i < kAddrLines; ++i) StoreCardText(card, card.m_addrLines[i], m_lines[i]);
  CopyFontValues(m_font, card.m_addrStyle);
  card.m_addrPos = m_pos;
}

void NameAddressForm::DoDataExchange(DataExchange<Field>& dx) {
  for (int i = 0; i < kAddrLines; ++i) dx.Text(kLines[i], m_lines[i], kLineMaxChars);
  dx.Int(Field::kX, m_pos.x);
  dx.Int(Field::kY, m_pos.y);
  ExchangeFont(dx, kFontFieldsOf<Field>, m_font);
}

void NameAddressForm::OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser) {
  ChooseFont(controls, chooser, kFontFieldsOf<Field>, m_font);
}

void NameAddressForm::OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                    CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kColor, m_font.color);
}

}  // namespace carteo
