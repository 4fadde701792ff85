#pragma once
// The Setup Page dialog: how many cards go on a printed page, where each stands, and whether
// their outlines are drawn.

#include <cstdint>

#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

class SetupPageForm {
 public:
  enum class Field {
    kNumCards,
    kOutline,
    kSlot1X,
    kSlot1Y,
    kSlot2X,
    kSlot2Y,
    kSlot3X,
    kSlot3Y,
    kSlot4X,
    kSlot4Y,
    kCount
  };
  static constexpr Field kSlotX[kCardSlots] = {Field::kSlot1X, Field::kSlot2X, Field::kSlot3X,
                                               Field::kSlot4X};
  static constexpr Field kSlotY[kCardSlots] = {Field::kSlot1Y, Field::kSlot2Y, Field::kSlot3Y,
                                               Field::kSlot4Y};

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);
  // After the values are in the controls.
  void OnInitDialog(ControlPort<Field>& controls);
  // Every change of the Number of Cards box, including those the dialog makes itself.
  void OnNumCardsChange(ControlPort<Field>& controls);

  std::int32_t m_numCards = 0;
  CardPos m_slots[kCardSlots] = {};
  std::int32_t m_outline = 0;

 private:
  void EnableSlots(ControlPort<Field>& controls) const;
};

// Whether the position boxes of card slot `slot` (0 to 3) take input for `numCards` cards; card 1's
// always do.
bool SlotEnabled(int slot, std::int32_t numCards);

}  // namespace carteo
