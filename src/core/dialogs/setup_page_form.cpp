#include "dialogs/setup_page_form.h"

#include "base/parse_number.h"

namespace carteo {

namespace {
// The box is read the way a 20-byte buffer holds it.
constexpr std::size_t kNumCardsRead = 19;
}  // namespace

bool SlotEnabled(int slot, std::int32_t numCards) {
  return slot == 0 || numCards >= slot + 1;
}

void SetupPageForm::CopyFrom(const CardTemplate& card) {
  m_numCards = card.m_numCards;
  for (int i = 0; i < kCardSlots; ++i) m_slots[i] = card.m_cardOrigin[i];
  m_outline = card.m_cardOutline;
}

void SetupPageForm::CopyTo(CardTemplate& card) const {
  card.m_numCards = m_numCards;
  for (int i = 0; i < kCardSlots; ++i) card.m_cardOrigin[i] = m_slots[i];
  card.m_cardOutline = m_outline;
}

void SetupPageForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Int(Field::kNumCards, m_numCards);
  dx.Check(Field::kOutline, m_outline);
  for (int i = 0; i < kCardSlots; ++i) {
    dx.Int(kSlotX[i], m_slots[i].x);
    dx.Int(kSlotY[i], m_slots[i].y);
  }
}

void SetupPageForm::OnInitDialog(ControlPort<Field>& controls) {
  EnableSlots(controls);
}

void SetupPageForm::OnNumCardsChange(ControlPort<Field>& controls) {
  const std::string text = controls.GetText(Field::kNumCards);
  if (const auto parsed = ParseLeadingInt(std::string_view(text).substr(0, kNumCardsRead))) {
    m_numCards = parsed->value;
  }
  if (m_numCards > kCardSlots) {
    m_numCards = kCardSlots;
    controls.SetText(Field::kNumCards, "4");
  } else if (m_numCards <= 0) {
    m_numCards = 1;
    controls.SetText(Field::kNumCards, "1");
  }
  EnableSlots(controls);
}

void SetupPageForm::EnableSlots(ControlPort<Field>& controls) const {
  for (int i = 0; i < kCardSlots; ++i) {
    controls.Enable(kSlotX[i], SlotEnabled(i, m_numCards));
    controls.Enable(kSlotY[i], SlotEnabled(i, m_numCards));
  }
}

}  // namespace carteo
