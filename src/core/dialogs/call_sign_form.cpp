#include "dialogs/call_sign_form.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

void CallSignForm::CopyFrom(const CardTemplate& card) {
  m_call = CardTextUtf8(card, card.m_call.view());
  m_font.face = std::string(card.m_callFont.view());
  m_font.size = card.m_callSize;
  m_font.color = card.m_callColor;
  m_pos = card.m_callPos;
  m_centered = card.m_callCentered;
}

void CallSignForm::CopyTo(CardTemplate& card) const {
  StoreCardText(card, card.m_call, m_call);
  card.m_callFont = m_font.face;
  card.m_callSize = m_font.size;
  card.m_callColor = m_font.color;
  card.m_callPos = m_pos;
  card.m_callCentered = m_centered != 0 ? 1 : 0;
}

void CallSignForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Text(Field::kCall, m_call, kCallMaxChars);
  dx.Int(Field::kX, m_pos.x);
  dx.Int(Field::kY, m_pos.y);
  dx.Check(Field::kCentered, m_centered);
  ExchangeFont(dx, kFontFieldsOf<Field>, m_font);
  dx.Int(Field::kShadowX, m_shadowX);
  dx.Int(Field::kShadowY, m_shadowY);
}

void CallSignForm::OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser) {
  ChooseCallFont(controls, chooser, kFontFieldsOf<Field>, m_font);
}

void CallSignForm::OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                 CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kColor, m_font.color);
}

}  // namespace carteo
