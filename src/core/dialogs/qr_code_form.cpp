#include "dialogs/qr_code_form.h"

namespace carteo {

void QrCodeForm::CopyFrom(const CardTemplate& card) {
  m_on = card.m_qrCode;
  m_pos = card.m_qrCodePos;
  m_size = card.m_qrCodeSize;
}

void QrCodeForm::CopyTo(CardTemplate& card) const {
  card.m_qrCode = m_on != 0 ? 1 : 0;
  card.m_qrCodePos = m_pos;
  card.m_qrCodeSize = m_size;
}

void QrCodeForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Check(Field::kOn, m_on);
  dx.Int(Field::kX, m_pos.x);
  dx.Int(Field::kY, m_pos.y);
  dx.Int(Field::kSize, m_size, kMinSize, kMaxSize);
}

}  // namespace carteo
