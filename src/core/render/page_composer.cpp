#include "render/page_composer.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "render/card_renderer.h"

namespace carteo {

int CardsPerPage(const CardTemplate& card) {
  return std::clamp<std::int32_t>(card.m_numCards, 1, kCardSlots);
}

bool LabelWarningDue(const CardTemplate& card, const QsoList& qsos) {
  return card.m_blockLabel != 0 && qsos.Count() > 0;
}

int CardEnd(const CardTemplate& card, const QsoList& qsos, int first) {
  const int n = qsos.Count();
  if (first < 0 || first >= n) return first;
  const int limit = first + std::min(QsosPerCard(card), n - first);
  int end = first + 1;
  while (end < limit && SameCall(qsos.records[first], qsos.records[end])) ++end;
  return end;
}

namespace {
// The position of the first QSO of card `index` (counted from 0); the list's count for a card
// past the last.
int CardStart(const CardTemplate& card, const QsoList& qsos, std::int64_t index) {
  const int n = qsos.Count();
  if (QsosPerCard(card) == 1) return static_cast<int>(std::clamp<std::int64_t>(index, 0, n));
  int first = 0;
  for (std::int64_t k = 0; k < index && first < n; ++k) first = CardEnd(card, qsos, first);
  return first;
}
}  // namespace

int CardCount(const CardTemplate& card, const QsoList& qsos) {
  const int n = qsos.Count();
  if (QsosPerCard(card) == 1) return std::max(n, 0);
  int cards = 0;
  for (int first = 0; first < n; first = CardEnd(card, qsos, first)) ++cards;
  return cards;
}

int PageCount(const CardTemplate& card, const QsoList& qsos) {
  if (card.m_blockLabel != 0) return 1;
  const int cards = CardCount(card, qsos);
  if (cards <= 0) return 1;
  const int c = CardsPerPage(card);
  return (cards + c - 1) / c;
}

int CardsOnPage(const CardTemplate& card, const QsoList& qsos, int page) {
  const int c = CardsPerPage(card);
  if (page < 1 || qsos.Count() <= 0 || card.m_blockLabel != 0) return c;
  const std::int64_t left = CardCount(card, qsos) - (std::int64_t{page} - 1) * c;
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, c));
}

QsoSpan PrintedQsos(const CardTemplate& card, const QsoList& qsos, int from, int to) {
  if (card.m_blockLabel != 0) return {};
  const std::int64_t c = CardsPerPage(card);
  const std::int64_t cards = CardCount(card, qsos);
  const std::int64_t firstCard = std::clamp<std::int64_t>((std::int64_t{from} - 1) * c, 0, cards);
  const std::int64_t endCard = std::clamp<std::int64_t>(std::int64_t{to} * c, firstCard, cards);
  const int first = CardStart(card, qsos, firstCard);
  const int end = CardStart(card, qsos, endCard);
  return {first, end - first};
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
  const std::int64_t firstCard = (static_cast<std::int64_t>(page) - 1) * c;
  if (n > 0 && firstCard >= 0 && card.m_blockLabel == 0) {
    // A card whose turn finds no QSO left stays blank paper, and so does a whole page past the
    // last QSO (which printing never asks for).
    for (int k = 0, next = CardStart(card, qsos, firstCard); k < c && next < n; ++k) {
      const int end = CardEnd(card, qsos, next);
      const CardPos& origin = card.m_cardOrigin[k];
      renderer.DrawCard(surface, origin.x, origin.y,
                        std::span<const QsoRecord>(qsos.records + next, qsos.records + end));
      next = end;
    }
  } else {
    // No QSOs, or a label in place of the block: complete cards without QSO values.
    for (int k = 0; k < c; ++k) {
      renderer.DrawCard(surface, card.m_cardOrigin[k].x, card.m_cardOrigin[k].y, {});
    }
  }
}

}  // namespace carteo
