#pragma once
// The Setup Page dialog: how many cards go on a printed page, where each stands, and whether
// their outlines are drawn.

#include <cstdint>

#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

class CSetupPageDlg {
 public:
  static constexpr int kNumCardsBox = 1001;
  static constexpr int kOutlineBox = 1050;
  static constexpr int kSlotXBox[kCardSlots] = {1002, 1004, 1006, 1008};
  static constexpr int kSlotYBox[kCardSlots] = {1003, 1005, 1007, 1009};

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange& dx);
  // After the values are in the controls.
  void OnInitDialog(ControlPort& controls);
  // Every change of the Number of Cards box, including those the dialog makes itself.
  void OnNumCardsChange(ControlPort& controls);

  std::int32_t m_numCards = 0;
  CardPos m_slots[kCardSlots] = {};
  std::int32_t m_outline = 0;

 private:
  void EnableSlots(ControlPort& controls) const;
};

// Whether the position boxes of card slot `slot` (0 to 3) take input for `numCards` cards; card 1's
// always do.
bool SlotEnabled(int slot, std::int32_t numCards);

}  // namespace carteo
