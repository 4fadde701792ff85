#include "render/page_composer.h"

#include <algorithm>
#include <cstdint>

namespace carteo {

int CardsPerPage(const CardTemplate& card) {
  return std::clamp<std::int32_t>(card.m_numCards, 1, kCardSlots);
}

bool LabelWarningDue(const CardTemplate& card, const QSOList& qsos) {
  return card.m_blockLabel != 0 && qsos.Count() > 0;
}

int PageCount(const CardTemplate& card, const QSOList& qsos) {
  const int n = qsos.Count();
  if (n <= 0 || card.m_blockLabel != 0) return 1;
  const int c = CardsPerPage(card);
  return (n + c - 1) / c;
}

int PageComposer::OnPreparePrinting(const CardTemplate& card, MessageSink& messages) const {
  if (LabelWarningDue(card, m_qsos)) messages.Show(kLabelWarning);
  return PageCount(card, m_qsos);
}

void PageComposer::OnDraw(Surface& surface, const CCarteoDoc& doc) {
  m_renderer.MakeCardFonts(doc);
  m_renderer.SetDefaultColumns();
  const int c = CardsPerPage(doc);
  const int n = m_qsos.Count();
  std::int64_t first = (static_cast<std::int64_t>(m_currentPage) - 1) * c;
  if (first >= 0 && doc.m_blockLabel != 0) first = -1;
  if (n > 0 && first >= 0) {
    // A card whose turn finds no QSO left stays blank paper, and so does a whole page past the
    // last QSO (which printing never asks for).
    for (std::int64_t k = 0, next = first; k < c && next < n; ++k, ++next) {
      const CardPos& origin = doc.m_cardOrigin[k];
      m_renderer.SetBlockColumns(static_cast<int>(next));
      m_renderer.DrawCard(surface, doc, origin.x, origin.y);
      m_renderer.DrawQsoData(surface, doc, origin.x, origin.y, static_cast<int>(next));
    }
  } else {
    // No QSOs, or a label in place of the block: complete cards without QSO values.
    for (int k = 0; k < c; ++k) {
      m_renderer.DrawCard(surface, doc, doc.m_cardOrigin[k].x, doc.m_cardOrigin[k].y);
    }
  }
  m_renderer.ReleaseCardFonts();
}

}  // namespace carteo
