#include "dialogs/greeting_form.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

namespace {
template <std::size_t N>
GreetingLine LineFrom(const CardTemplate& card, const FixedText<N>& text, const CardPos& pos,
                      const TextStyle& style) {
  return GreetingLine{CardTextUtf8(card, text.view()), pos, FontValuesFrom(style)};
}

template <std::size_t N>
void LineTo(const GreetingLine& line, CardTemplate& card, FixedText<N>& text, CardPos& pos,
            TextStyle& style) {
  StoreCardText(card, text, line.text);
  pos = line.pos;
  CopyFontValues(line.font, style);
}

using Field = GreetingForm::Field;

void ExchangeLine(DataExchange<Field>& dx, const GreetingLineFields<Field>& fields,
                  GreetingLine& line) {
  dx.Text(fields.text, line.text, GreetingForm::kTextMaxChars);
  dx.Int(fields.x, line.pos.x);
  dx.Int(fields.y, line.pos.y);
  ExchangeFont(dx, fields.font, line.font);
}
}  // namespace

void GreetingForm::CopyFrom(const CardTemplate& card) {
  m_73 = LineFrom(card, card.m_73Text, card.m_73Pos, card.m_73Style);
  m_pseTnx = LineFrom(card, card.m_pseTnxText, card.m_pseTnxPos, card.m_pseTnxStyle);
}

void GreetingForm::CopyTo(CardTemplate& card) const {
  LineTo(m_73, card, card.m_73Text, card.m_73Pos, card.m_73Style);
  LineTo(m_pseTnx, card, card.m_pseTnxText, card.m_pseTnxPos, card.m_pseTnxStyle);
}

void GreetingForm::DoDataExchange(DataExchange<Field>& dx) {
  ExchangeLine(dx, kUpper, m_73);
  ExchangeLine(dx, kLower, m_pseTnx);
}

void GreetingForm::OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser, bool upper) {
  ChooseFont(controls, chooser, upper ? kUpper.font : kLower.font,
             upper ? m_73.font : m_pseTnx.font);
}

void GreetingForm::OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                 CustomColors& customColors, bool upper) {
  ChooseColor(controls, chooser, customColors, upper ? kUpper.font.color : kLower.font.color,
              upper ? m_73.font.color : m_pseTnx.font.color);
}

}  // namespace carteo
