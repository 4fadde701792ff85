#include "model/card_template.h"

#include "base/fixed_text.h"

namespace carteo {

void SetBuiltInCard(CardTemplate& card, const Settings& settings) {
  card = CardTemplate{};
  card.m_call = settings.DefaultCall.view();
  card.m_addrLines[0] = settings.DefaultAddr1.view();
  card.m_addrLines[1] = settings.DefaultAddr2.view();
  card.m_addrLines[2] = settings.DefaultAddr3.view();
  card.m_addrLines[3] = settings.DefaultAddr4.view();
  for (int i = 0; i < kBlockColumns; ++i) card.m_blockText[i] = kBuiltInCaptions[i];
}

}  // namespace carteo
