#include "model/card_template.h"

#include "base/fixed_text.h"

namespace carteo {

void SetBuiltInCard(CardTemplate& card, const Settings& settings) {
  card = CardTemplate{};
  CopyText(card.m_call, TextOf(settings.DefaultCall));
  CopyText(card.m_addrLines[0], TextOf(settings.DefaultAddr1));
  CopyText(card.m_addrLines[1], TextOf(settings.DefaultAddr2));
  CopyText(card.m_addrLines[2], TextOf(settings.DefaultAddr3));
  CopyText(card.m_addrLines[3], TextOf(settings.DefaultAddr4));
  for (int i = 0; i < kBlockColumns; ++i) CopyText(card.m_blockText[i], kBuiltInCaptions[i]);
}

}  // namespace carteo
