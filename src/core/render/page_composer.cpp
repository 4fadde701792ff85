#include "render/page_composer.h"

#include <algorithm>
#include <cstdint>

#include "render/card_renderer.h"

namespace carteo {

int CardsPerPage(const CardTemplate& card) {
  return std::clamp<std::int32_t>(card.m_numCards, 1, kCardSlots);
}

bool LabelWarningDue(const CardTemplate& card, const QsoList& qsos) {
  return card.m_blockLabel != 0 && qsos.Count() > 0;
}

int PageCount(const CardTemplate& card, const QsoList& qsos) {
  const int n = qsos.Count();
  if (n <= 0 || card.m_blockLabel != 0) return 1;
  const int c = CardsPerPage(card);
  return (n + c - 1) / c;
}

int CardsOnPage(const CardTemplate& card, const QsoList& qsos, int page) {
  if (page < 1 || qsos.Count() <= 0 || card.m_blockLabel != 0) return CardsPerPage(card);
  return PrintedQsos(card, qsos, page, page).count;
}

QsoSpan PrintedQsos(const CardTemplate& card, const QsoList& qsos, int from, int to) {
  if (card.m_blockLabel != 0) return {};
  const std::int64_t c = CardsPerPage(card);
  const std::int64_t n = qsos.Count();
  const std::int64_t first = std::clamp<std::int64_t>((std::int64_t{from} - 1) * c, 0, n);
  const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{to} * c, first, n);
  return {static_cast<int>(first), static_cast<int>(end - first)};
}

int OnPreparePrinting(const CardTemplate& card, const QsoList& qsos, MessageSink& messages) {
  if (LabelWarningDue(card, qsos)) messages.Show(kLabelWarning);
  return PageCount(card, qsos);
}

void DrawPage(Surface& surface, const CardTemplate& card, const Dib* wallpaper, const QsoList& qsos,
              const TextStyle& qsoStyle, int page) {
  const CardRenderer renderer(card, wallpaper, qsoStyle);
  const int c = CardsPerPage(card);
  const int n = qsos.Count();
  std::int64_t first = (static_cast<std::int64_t>(page) - 1) * c;
  if (first >= 0 && card.m_blockLabel != 0) first = -1;
  if (n > 0 && first >= 0) {
    // A card whose turn finds no QSO left stays blank paper, and so does a whole page past the
    // last QSO (which printing never asks for).
    for (std::int64_t k = 0, next = first; k < c && next < n; ++k, ++next) {
      const CardPos& origin = card.m_cardOrigin[k];
      renderer.DrawCard(surface, origin.x, origin.y, qsos.At(static_cast<int>(next)));
    }
  } else {
    // No QSOs, or a label in place of the block: complete cards without QSO values.
    for (int k = 0; k < c; ++k) {
      renderer.DrawCard(surface, card.m_cardOrigin[k].x, card.m_cardOrigin[k].y, nullptr);
    }
  }
}

}  // namespace carteo
