#include "render/page_composer.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/saturate.h"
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

int CardStart(const CardTemplate& card, const QsoList& qsos, std::int64_t index) {
  const int n = qsos.Count();
  if (QsosPerCard(card) == 1) return static_cast<int>(std::clamp<std::int64_t>(index, 0, n));
  int first = 0;
  for (std::int64_t k = 0; k < index && first < n; ++k) first = CardEnd(card, qsos, first);
  return first;
}

namespace {
// The card, counted from 0, that place 1 of page `page` would take: the blank places of the first
// page count as cards before the first.
std::int64_t CardAtFirstPlace(const CardTemplate& card, int page, int start) {
  return (std::int64_t{page} - 1) * CardsPerPage(card) - (StartPlace(card, start) - 1);
}

// A card place moved by a printer's offset; a place at the end of the range stays there.
CardPos Placed(CardPos place, PrintOffset offset) {
  return {SaturateToInt32(std::int64_t{place.x} + offset.x),
          SaturateToInt32(std::int64_t{place.y} + offset.y)};
}
}  // namespace

int CardCount(const CardTemplate& card, const QsoList& qsos) {
  const int n = qsos.Count();
  if (QsosPerCard(card) == 1) return std::max(n, 0);
  int cards = 0;
  for (int first = 0; first < n; first = CardEnd(card, qsos, first)) ++cards;
  return cards;
}

std::optional<QsoPlace> PlaceOfQso(const CardTemplate& card, const QsoList& qsos, int index) {
  if (index < 0 || index >= qsos.Count() || LabelWarningDue(card, qsos)) return std::nullopt;
  int cardIndex = index;
  if (QsosPerCard(card) > 1) {
    cardIndex = 0;
    for (int first = CardEnd(card, qsos, 0); first <= index; first = CardEnd(card, qsos, first)) {
      ++cardIndex;
    }
  }
  const int perPage = CardsPerPage(card);
  return QsoPlace{cardIndex / perPage + 1, cardIndex % perPage + 1};
}

int StartPlace(const CardTemplate& card, int start) {
  return std::clamp(start, 1, CardsPerPage(card));
}

std::string StartPlaceError(const CardTemplate& card, int start) {
  const int c = CardsPerPage(card);
  if (start >= 1 && start <= c) return {};
  return "the start place " + std::to_string(start) + " is not one of the card's places 1 to " +
         std::to_string(c);
}

int PageCount(const CardTemplate& card, const QsoList& qsos, int start) {
  if (card.m_blockLabel != 0) return 1;
  const int cards = CardCount(card, qsos);
  if (cards <= 0) return 1;
  const int c = CardsPerPage(card);
  return (cards + StartPlace(card, start) - 1 + c - 1) / c;
}

PlaceRange PlacesOnPage(const CardTemplate& card, const QsoList& qsos, int page, int start) {
  const int c = CardsPerPage(card);
  // The places of the first page before the start place stay blank paper.
  const int first = page == 1 ? StartPlace(card, start) - 1 : 0;
  if (page < 1 || qsos.Count() <= 0 || card.m_blockLabel != 0) return {first, c};
  const std::int64_t left = CardCount(card, qsos) - CardAtFirstPlace(card, page, start) - first;
  return {first, first + static_cast<int>(std::clamp<std::int64_t>(left, 0, c - first))};
}

int CardsOnPage(const CardTemplate& card, const QsoList& qsos, int page) {
  return PlacesOnPage(card, qsos, page).end;
}

std::vector<int> PlacesPastPrintableArea(const CardTemplate& card, const QsoList& qsos, int page,
                                         int start, const Paper& paper, bool landscape) {
  std::vector<int> past;
  const PlaceRange places = PlacesOnPage(card, qsos, page, start);
  for (int k = places.first; k < places.end; ++k) {
    if (PastPrintableArea(card.m_cardOrigin[k], paper, landscape)) past.push_back(k);
  }
  return past;
}

QsoSpan PrintedQsos(const CardTemplate& card, const QsoList& qsos, int from, int to, int start) {
  if (card.m_blockLabel != 0) return {};
  const std::int64_t c = CardsPerPage(card);
  const std::int64_t cards = CardCount(card, qsos);
  // The blank places of the first page count as cards before the first.
  const std::int64_t blank = StartPlace(card, start) - 1;
  const std::int64_t firstCard =
      std::clamp<std::int64_t>((std::int64_t{from} - 1) * c - blank, 0, cards);
  const std::int64_t endCard =
      std::clamp<std::int64_t>(std::int64_t{to} * c - blank, firstCard, cards);
  const int first = CardStart(card, qsos, firstCard);
  const int end = CardStart(card, qsos, endCard);
  return {first, end - first};
}

std::optional<std::int64_t> CardAt(const CardTemplate& card, const QsoList& qsos, int page, int x,
                                   int y, int start) {
  if (qsos.Count() == 0 || page < 1 || card.m_blockLabel != 0) return std::nullopt;
  const PlaceRange places = PlacesOnPage(card, qsos, page, start);
  for (int k = places.end - 1; k >= places.first; --k) {
    const std::int64_t left = card.m_cardOrigin[k].x, bottom = card.m_cardOrigin[k].y;
    if (x >= left && x < left + kCardWidth && y >= bottom && y < bottom + kCardHeight) {
      return CardAtFirstPlace(card, page, start) + k;
    }
  }
  return std::nullopt;
}

int OnPreparePrinting(const CardTemplate& card, const QsoList& qsos, MessageSink& messages,
                      int start) {
  if (LabelWarningDue(card, qsos)) messages.Show(kLabelWarning);
  return PageCount(card, qsos, start);
}

void DrawPage(Surface& surface, const CardTemplate& card, const CardResources& resources,
              const QsoList& qsos, const TextStyle& qsoStyle, int page, int start,
              PrintOffset offset) {
  const CardRenderer renderer(card, resources, qsoStyle);
  const PlaceRange places = PlacesOnPage(card, qsos, page, start);
  if (qsos.Count() > 0 && page >= 1 && card.m_blockLabel == 0) {
    // A card whose turn finds no QSO left stays blank paper, and so does a whole page past the
    // last QSO (which printing never asks for).
    const std::int64_t firstCard = CardAtFirstPlace(card, page, start) + places.first;
    for (int k = places.first, next = CardStart(card, qsos, firstCard); k < places.end; ++k) {
      const int end = CardEnd(card, qsos, next);
      const CardPos origin = Placed(card.m_cardOrigin[k], offset);
      renderer.DrawCard(surface, origin.x, origin.y,
                        std::span<const QsoRecord>(qsos.records + next, qsos.records + end));
      next = end;
    }
  } else {
    // No QSOs, or a label in place of the block: complete cards without QSO values.
    for (int k = places.first; k < places.end; ++k) {
      const CardPos origin = Placed(card.m_cardOrigin[k], offset);
      renderer.DrawCard(surface, origin.x, origin.y, {});
    }
  }
}

}  // namespace carteo
