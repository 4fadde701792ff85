#include "dialogs/info_block_form.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace carteo {

using Field = InfoBlockForm::Field;

namespace {
// Every name a column may show fits the field the card keeps it in, so a choice is stored whole.
constexpr bool NamesFitTheColumnField() {
  for (const std::string_view name : kCardFieldNames) {
    if (name.size() > std::remove_extent_t<decltype(CardTemplate::m_blockFields)>::kMaxChars)
      return false;
  }
  return true;
}
static_assert(NamesFitTheColumnField());
}  // namespace

void ApplyLabelRule(ControlPort<Field>& controls) {
  if (controls.GetCheck(Field::kLabel89)) {
    controls.SetCheck(Field::kLabel102, false);
    controls.SetCheck(Field::kFill, true);
  }
  if (controls.GetCheck(Field::kLabel102)) {
    controls.SetCheck(Field::kLabel89, false);
    controls.SetCheck(Field::kFill, true);
  }
  if (controls.GetCheck(Field::kDisable)) {
    for (Field id : {Field::kLabel89, Field::kLabel102, Field::kFill}) controls.Enable(id, false);
    return;
  }
  const bool label = controls.GetCheck(Field::kLabel89) || controls.GetCheck(Field::kLabel102);
  controls.Enable(Field::kLabel89, true);
  controls.Enable(Field::kLabel102, true);
  controls.Enable(Field::kFill, !label);
}

std::string InfoBlockForm::CaptionLabel(int column) {
  return "Caption " + std::to_string(column + 1) + ":";
}

void InfoBlockForm::CopyFrom(const CardTemplate& card) {
  for (int i = 0; i < kBlockColumns; ++i) {
    m_captions[i] = CardTextUtf8(card, card.m_blockText[i].view());
    m_fields[i] = card.m_blockFields[i].view();
  }
  m_font = FontValuesFrom(card.m_blockStyle);
  m_pos = card.m_blockPos;
  m_background = card.m_blockBackground;
  m_disabled = card.m_blockDisabled;
  m_filled = card.m_blockFilled;
  m_label89 = card.m_blockLabel == 1 ? 1 : 0;
  m_label102 = card.m_blockLabel == 2 ? 1 : 0;
  m_qsosPerCard = card.m_qsosPerCard;
}

void InfoBlockForm::CopyTo(CardTemplate& card) const {
  for (int i = 0; i < kBlockColumns; ++i) {
    StoreCardText(card, card.m_blockText[i], m_captions[i]);
    card.m_blockFields[i] = m_fields[i];
  }
  CopyFontValues(m_font, card.m_blockStyle);
  card.m_blockPos = m_pos;
  card.m_blockBackground = m_background;
  card.m_blockDisabled = m_disabled;
  card.m_blockFilled = m_filled != 0 ? 1 : 0;
  card.m_blockLabel = m_label89 != 0 ? 1 : m_label102 != 0 ? 2 : 0;
  card.m_qsosPerCard = m_qsosPerCard;
}

void InfoBlockForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Int(Field::kX, m_pos.x);
  dx.Int(Field::kY, m_pos.y);
  ExchangeFont(dx, kFontFieldsOf<Field>, m_font);
  dx.Color(Field::kBackground, m_background);
  dx.Check(Field::kDisable, m_disabled);
  dx.Check(Field::kFill, m_filled);
  dx.Check(Field::kLabel89, m_label89);
  dx.Check(Field::kLabel102, m_label102);
  dx.Int(Field::kQsosPerCard, m_qsosPerCard, 1, kMaxQsosPerCard);
  for (int i = 0; i < kBlockColumns; ++i) {
    dx.Text(CaptionField(i), m_captions[i], kCaptionMaxChars, CaptionLabel(i), CaptionWithEscapes,
            CaptionFromEscapes);
    dx.Choice(ColumnField(i), m_fields[i], kCardFieldNames);
  }
  if (!dx.refusal()) ApplyLabelRule(dx.controls());
}

void InfoBlockForm::OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser) {
  ChooseFont(controls, chooser, kFontFieldsOf<Field>, m_font);
  controls.Invalidate(Field::kBackground);
}

void InfoBlockForm::OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                  CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kColor, m_font.color);
  controls.Invalidate(Field::kBackground);
}

void InfoBlockForm::OnBackgroundColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                      CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kBackground, m_background);
  controls.Invalidate(Field::kColor);
}

void InfoBlockForm::OnCheckClicked(ControlPort<Field>& controls, Field box) {
  if (box == Field::kLabel89 && controls.GetCheck(Field::kLabel89))
    controls.SetCheck(Field::kLabel102, false);
  if (box == Field::kLabel102 && controls.GetCheck(Field::kLabel102))
    controls.SetCheck(Field::kLabel89, false);
  ApplyLabelRule(controls);
}

}  // namespace carteo
