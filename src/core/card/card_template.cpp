#include "card/card_template.h"

#include "util/fixed_text.h"

namespace carteo {

void SetBuiltInCard(CardTemplate& card, const CCarteoApp& app) {
  card = CardTemplate{};
  CopyText(card.m_call, TextOf(app.DefaultCall));
  CopyText(card.m_addrLines[0], TextOf(app.DefaultAddr1));
  CopyText(card.m_addrLines[1], TextOf(app.DefaultAddr2));
  CopyText(card.m_addrLines[2], TextOf(app.DefaultAddr3));
  CopyText(card.m_addrLines[3], TextOf(app.DefaultAddr4));
  for (int i = 0; i < kBlockColumns; ++i) CopyText(card.m_blockText[i], kBuiltInCaptions[i]);
}

}  // namespace carteo
