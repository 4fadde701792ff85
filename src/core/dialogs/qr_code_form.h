#pragma once
// The QR Code dialog: whether the card carries a QR code of its QSOs for the bureau, where its
// top-left corner stands on the card and the side of its square.

#include <cstdint>

#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

class QrCodeForm {
 public:
  enum class Field { kOn, kX, kY, kSize, kCount };
  // In hundredths of an inch. A square under 0.4 in (10 mm) is too small for a phone to read off a
  // card, and one taller than the card can't stand on it. Within these a text too long for the
  // square leaves its code out (DrawQrCode).
  static constexpr std::int32_t kMinSize = 40;
  static constexpr std::int32_t kMaxSize = kCardHeight;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);

  std::int32_t m_on = 0;
  CardPos m_pos;
  std::int32_t m_size = 0;
};

}  // namespace carteo
