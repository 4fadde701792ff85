#include "dialogs/extras_form.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

void ExtrasForm::CopyFrom(const CardTemplate& card) {
  for (int i = 0; i < kExtraLines; ++i) {
    const ExtraLine& extra = card.m_extras[i];
    m_lines[i] = ExtraLineValues{CardTextUtf8(card, extra.text.view()), extra.pos, extra.centered};
  }
  m_font = FontValuesFrom(card.m_extraStyle);
}

void ExtrasForm::CopyTo(CardTemplate& card) const {
  for (int i = 0; i < kExtraLines; ++i) {
    ExtraLine& extra = card.m_extras[i];
    StoreCardText(card, extra.text, m_lines[i].text);
    extra.pos = m_lines[i].pos;
    extra.centered = m_lines[i].centered;
  }
  CopyFontValues(m_font, card.m_extraStyle);
}

void ExtrasForm::DoDataExchange(DataExchange<Field>& dx) {
  for (int i = 0; i < kExtraLines; ++i) {
    const ExtraLineFields<Field>& fields = kLines[i];
    dx.Int(fields.x, m_lines[i].pos.x);
    dx.Int(fields.y, m_lines[i].pos.y);
    dx.Text(fields.text, m_lines[i].text, fields.maxChars);
    dx.Check(fields.centered, m_lines[i].centered);
  }
  ExchangeFont(dx, kFontFieldsOf<Field>, m_font);
}

void ExtrasForm::OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser) {
  ChooseFont(controls, chooser, kFontFieldsOf<Field>, m_font);
}

void ExtrasForm::OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                               CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kColor, m_font.color);
}

}  // namespace carteo
