/*
 * Tests the page composer that lays QSO cards out on printed pages: how many pages a list needs,
 * which QSOs a range of pages prints, which page and place a QSO or a point falls on, and where
 * each card is drawn. Cards per page are clamped to 1..4 and QSOs per card to 1..6; a start place
 * leaves the earlier places of page 1 blank; label mode draws label boxes and no values. Compose
 * and Cards draw a page onto a RecordingSurface and read the card places and QSO texts back from
 * its calls, so PageCount, PrintedQsos and PlacesOnPage can be checked against what DrawPage
 * really draws.
 */
#include "render/page_composer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "support/numbered.h"
#include "support/render_fixture.h"

namespace carteo {
namespace {

class PageComposerTest : public RenderTest {
 protected:
  // The lower-left corners of the cards drawn on `page`, and the calls of the QSOs on them.
  struct Page {
    std::vector<CardPos> cards;
    std::vector<std::string> qsos;
    // Counts the rounded rectangles drawn, which label mode draws as its label boxes.
    int labels = 0;
  };
  // A list of `qsos` QSOs on pages of `cards` cards, with the given label mode.
  void Lay(int qsos, int cards, int label = 0) {
    // Every case builds its list from scratch, so QSOs from an earlier case never carry over.
    app.qsos.Reset();
    AddQsos(qsos);
    card.m_numCards = cards;
    card.m_blockLabel = label;
  }
  Page Compose(int page, int start = 1) {
    RecordingSurface s;
    DrawPage(s, card, {}, app.qsos, app.qsoStyle, page, start);
    Page out;
    // A fill counts as a card only if its size is exactly kCardWidth by kCardHeight, so smaller
    // fills inside a card are ignored.
    for (const DrawnCall& c : s.Of(DrawnCall::kFill)) {
      if (c.c - c.a == kCardWidth && c.d - c.b == kCardHeight) out.cards.push_back({c.a, c.b});
    }
    for (const DrawnCall& c : s.Of(DrawnCall::kText)) {
      // The fixture's calls are Q1, Q2, ...; a lone "Q" and the caption "QSO with" are kept out of
      // the list.
      if (c.text.size() > 1 && c.text[0] == 'Q' && c.text != "QSO with") out.qsos.push_back(c.text);
    }
    out.labels = static_cast<int>(s.Of(DrawnCall::kRoundRect).size());
    return out;
  }
};

// Lower-left corners of the four card places: slot 2 lies below slot 1, and slots 3 and 4 lie to
// their right; they match the fixture's card.m_cardOrigin, which later tests compare against and
// restore.
const CardPos kSlot1 = {100, -400}, kSlot2 = {100, -750}, kSlot3 = {650, -400},
              kSlot4 = {650, -750};

TEST_F(PageComposerTest, PageCountAndWarning) {
  // Worked cases: 5 QSOs on 2-card pages need ceil(5 / 2) = 3 pages; an empty list still prints 1
  // page of blank cards; label mode always gives 1 page and warns only when there are QSOs it will
  // not print; 7 cards clamp to 4, so 9 QSOs need 3 pages.
  const struct {
    const char* name;
    int qsos, cards, label;
    int pages;
    bool warning;
  } cases[] = {
      {"5 QSOs on 2-card pages", 5, 2, 0, 3, false},
      {"8 QSOs on 4-card pages", 8, 4, 0, 2, false},
      {"empty list", 0, 2, 0, 1, false},
      {"1 card, 3 QSOs", 3, 1, 0, 3, false},
      {"label with 12 QSOs", 12, 4, 1, 1, true},
      {"label with no QSOs", 0, 4, 2, 1, false},
      {"full list", 1000, 4, 0, 250, false},
      {"0 cards taken as 1", 3, 0, 0, 3, false},
      {"-1 cards taken as 1", 3, -1, 0, 3, false},
      {"7 cards taken as 4", 9, 7, 0, 3, false},
  };
  for (const auto& c : cases) {
    Lay(c.qsos, c.cards, c.label);
    RecordingMessages shown;
    // OnPreparePrinting and PageCount must agree on the count; only the former reports the
    // warning, through the message sink.
    EXPECT_EQ(OnPreparePrinting(card, app.qsos, shown), c.pages) << c.name;
    EXPECT_EQ(PageCount(card, app.qsos), c.pages) << c.name;
    EXPECT_EQ(shown.texts,
              c.warning ? std::vector<std::string>{kLabelWarning} : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(PageComposerTest, PrintedQsosAreTheOnesOnThePagesOfTheRange) {
  // QsoSpan is {first, count}. A range past the last page gives an empty span at the list's end; a
  // reversed range gives an empty span at the start of its first page (page 3 starts at QSO 4);
  // page 0 adds nothing, so 0..1 is just page 1's two QSOs.
  const struct {
    const char* name;
    int qsos, cards, label, from, to;
    QsoSpan printed;
  } cases[] = {
      {"every page of 5 on 2-card pages", 5, 2, 0, 1, 3, {0, 5}},
      {"page 2 of 3", 5, 2, 0, 2, 2, {2, 2}},
      {"the last page, half full", 5, 2, 0, 3, 3, {4, 1}},
      {"pages 2 to 3", 5, 2, 0, 2, 3, {2, 3}},
      {"page 1 of 4-card pages", 8, 4, 0, 1, 1, {0, 4}},
      {"1-card pages 2 to 3", 3, 1, 0, 2, 3, {1, 2}},
      {"a range past the last page", 5, 2, 0, 4, 9, {5, 0}},
      {"a range that runs past the last page", 5, 2, 0, 2, 9, {2, 3}},
      {"a reversed range", 5, 2, 0, 3, 2, {4, 0}},
      {"page 0 carries no QSOs", 5, 2, 0, 0, 1, {0, 2}},
      {"an empty list", 0, 2, 0, 1, 1, {0, 0}},
      {"a label prints no QSOs", 12, 4, 1, 1, 1, {0, 0}},
      {"7 cards taken as 4", 9, 7, 0, 2, 2, {4, 4}},
      {"the whole int range", 1000, 4, 0, -2147483647 - 1, 2147483647, {0, 1000}},
  };
  for (const auto& c : cases) {
    Lay(c.qsos, c.cards, c.label);
    const QsoSpan printed = PrintedQsos(card, app.qsos, c.from, c.to);
    EXPECT_EQ(printed, c.printed) << c.name;
    // The span is exactly what composing those pages puts on cards.
    if (std::int64_t{c.to} - c.from > 10) continue;
    std::vector<std::string> drawn, expected;
    for (int page = c.from; page <= c.to; ++page) {
      for (const std::string& q : Compose(page).qsos) drawn.push_back(q);
    }
    for (int i = printed.first; i < printed.first + printed.count; ++i) {
      // Expected texts are numbered from 1, while QSO indexes start at 0.
      expected.push_back(testing::Numbered("Q", i + 1));
    }
    EXPECT_EQ(drawn, expected) << c.name;
  }
}

TEST_F(PageComposerTest, TheCardAndPageOfAQso) {
  struct Case {
    const char* name;
    int qsos, cards, qsosPerCard, label, index;
    // QsoPlace is {page, place on that page}, both counted from 1; there is none for an index
    // outside the list or in label mode.
    std::optional<QsoPlace> place;
  };
  const Case cases[] = {
      {"the first", 5, 2, 1, 0, 0, QsoPlace{1, 1}},
      {"the fifth on two-card pages", 5, 2, 1, 0, 4, QsoPlace{3, 1}},
      {"the fourth on four-card pages", 5, 4, 1, 0, 3, QsoPlace{1, 4}},
      {"behind the list", 5, 2, 1, 0, 5, std::nullopt},
      {"before it", 5, 2, 1, 0, -1, std::nullopt},
      {"on a label", 5, 2, 1, 1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    Lay(c.qsos, c.cards, c.label);
    card.m_qsosPerCard = c.qsosPerCard;
    EXPECT_EQ(PlaceOfQso(card, app.qsos, c.index), c.place) << c.name;
  }
  // Several QSOs per card: a card takes the run of one station's QSOs.
  Lay(0, 2);
  card.m_qsosPerCard = 3;
  for (const char* call : {"A", "A", "B", "C", "C", "C", "C"}) {
    ASSERT_TRUE(app.qsos.Append({call, "5-Mar-02", "12:34", "14.025 CW", " ", "599"}));
  }
  const QsoPlace places[] = {{1, 1}, {1, 1}, {1, 2}, {2, 1}, {2, 1}, {2, 1}, {2, 2}};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(PlaceOfQso(card, app.qsos, i), places[i]) << i;
}

TEST_F(PageComposerTest, FiveQsosOnTwoCardPages) {
  AddQsos(5);
  // The fixture's default is two cards per page, so 5 QSOs need 3 pages.
  const Page p1 = Compose(1), p2 = Compose(2), p3 = Compose(3);
  EXPECT_EQ(p1.cards, (std::vector<CardPos>{kSlot1, kSlot2}));
  EXPECT_EQ(p1.qsos, (std::vector<std::string>{"Q1", "Q2"}));
  EXPECT_EQ(p2.qsos, (std::vector<std::string>{"Q3", "Q4"}));
  // The last page holds QSO 5 on card 1 and nothing at card 2's place.
  EXPECT_EQ(p3.cards, (std::vector<CardPos>{kSlot1}));
  EXPECT_EQ(p3.qsos, (std::vector<std::string>{"Q5"}));
}

// Starting at a later card place of a partly used sheet: the first page's places before it stay
// blank paper, the QSOs fill on from there, and the later pages start at place 1.
TEST_F(PageComposerTest, AStartPlaceLeavesTheFirstPlacesOfPageOneBlank) {
  // Places count from 1; a start past the page's last place is clamped to it, as place 3 of 2-card
  // pages shows.
  const struct {
    const char* name;
    int qsos, cards, start;
    std::vector<std::vector<std::pair<CardPos, const char*>>> pages;
  } cases[] = {
      {"5 on 2-card pages from place 2",
       5,
       2,
       2,
       {{{kSlot2, "Q1"}}, {{kSlot1, "Q2"}, {kSlot2, "Q3"}}, {{kSlot1, "Q4"}, {kSlot2, "Q5"}}}},
      {"5 on 3-card pages from place 2",
       5,
       3,
       2,
       {{{kSlot2, "Q1"}, {kSlot3, "Q2"}}, {{kSlot1, "Q3"}, {kSlot2, "Q4"}, {kSlot3, "Q5"}}}},
      {"5 on 3-card pages from place 3",
       5,
       3,
       3,
       {{{kSlot3, "Q1"}}, {{kSlot1, "Q2"}, {kSlot2, "Q3"}, {kSlot3, "Q4"}}, {{kSlot1, "Q5"}}}},
      {"4 on 2-card pages from place 2",
       4,
       2,
       2,
       {{{kSlot2, "Q1"}}, {{kSlot1, "Q2"}, {kSlot2, "Q3"}}, {{kSlot1, "Q4"}}}},
      {"place 3 of 2-card pages taken as 2",
       3,
       2,
       3,
       {{{kSlot2, "Q1"}}, {{kSlot1, "Q2"}, {kSlot2, "Q3"}}}},
      {"place 1, as without a start",
       3,
       2,
       1,
       {{{kSlot1, "Q1"}, {kSlot2, "Q2"}}, {{kSlot1, "Q3"}}}},
  };
  for (const auto& c : cases) {
    Lay(c.qsos, c.cards);
    RecordingMessages shown;
    // The start place changes the count: 5 QSOs from place 2 on 2-card pages fill 1 + 2 + 2 cards,
    // so 3 pages.
    const int pages = OnPreparePrinting(card, app.qsos, shown, c.start);
    ASSERT_EQ(pages, static_cast<int>(c.pages.size())) << c.name;
    int first = 0;
    for (int page = 1; page <= pages; ++page) {
      const Page drawn = Compose(page, c.start);
      std::vector<CardPos> cards;
      std::vector<std::string> qsos;
      for (const auto& [place, qso] : c.pages[page - 1]) {
        cards.push_back(place);
        qsos.emplace_back(qso);
      }
      EXPECT_EQ(drawn.cards, cards) << c.name << ", page " << page;
      EXPECT_EQ(drawn.qsos, qsos) << c.name << ", page " << page;
      // The page's QSOs are the ones printing it takes off the list.
      const int count = static_cast<int>(qsos.size());
      // Each page's span begins right after the previous page's QSOs, so the spans chain with no
      // gap or overlap.
      EXPECT_EQ(PrintedQsos(card, app.qsos, page, page, c.start), (QsoSpan{first, count}))
          << c.name << ", page " << page;
      first += count;
    }
    EXPECT_EQ(PrintedQsos(card, app.qsos, 1, pages, c.start), (QsoSpan{0, c.qsos})) << c.name;
    // Printing from page 2 skips exactly the QSOs that page 1 holds.
    EXPECT_EQ(PrintedQsos(card, app.qsos, 2, pages, c.start).first,
              static_cast<int>(c.pages[0].size()))
        << c.name;
  }
}

// The card under a point of the page: the card whose drawn area holds it.
TEST_F(PageComposerTest, CardAtAPointOfThePage) {
  // From these cases a card covers x from its left edge up to 549 units to the right and y from
  // its lower edge up to 349 units above it: the lower-left corner is inside, the top and right
  // edges are not. The result is the card's index in the whole list, so page 2's slot 3 is index
  // 6, after page 1's four cards.
  Lay(7, 4);
  const struct {
    int page, x, y, start;
    std::optional<std::int64_t> card;
  } cases[] = {
      {1, 100, -400, 1, 0},   // slot 1's lower-left corner
      {1, 649, -51, 1, 0},    // its upper-right corner, inside
      {1, 650, -51, 1, 2},    // slot 3 begins where slot 1 ends
      {1, 99, -400, 1, {}},   // left of slot 1
      {1, 100, -50, 1, {}},   // above slot 1
      {1, 700, -700, 1, 3},   // slot 4
      {2, 700, -300, 1, 6},   // page 2's slot 3: the seventh card
      {2, 700, -700, 1, {}},  // page 2's slot 4 has no card
      {1, 200, -300, 2, {}},  // place 1 stays blank from place 2 on
      {1, 200, -600, 2, 0},   // the first card at place 2
      {3, 200, -300, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardAt(card, app.qsos, c.page, c.x, c.y, c.start), c.card)
        << "page " << c.page << " at " << c.x << "," << c.y << " from place " << c.start;
  }
  // Page 0 has no QSO cards to hit, and neither does label mode nor an empty list.
  EXPECT_EQ(CardAt(card, app.qsos, 0, 200, -300), std::nullopt);
  card.m_blockLabel = 1;
  EXPECT_EQ(CardAt(card, app.qsos, 1, 200, -300), std::nullopt) << "labels carry no QSOs";
  Lay(0, 4);
  EXPECT_EQ(CardAt(card, app.qsos, 1, 200, -300), std::nullopt) << "no QSOs";
}

TEST_F(PageComposerTest, AStartPlaceAppliesToCardsWithoutQsosToo) {
  card.m_numCards = 3;
  // With no QSOs, 3 places from start place 2 draw only places 2 and 3.
  EXPECT_EQ(Compose(1, 2).cards, (std::vector<CardPos>{kSlot2, kSlot3}));
  card.m_blockLabel = 1;
  AddQsos(4);
  // In label mode, start place 3 leaves one card at slot 3 with no values, and still one page.
  const Page label = Compose(1, 3);
  EXPECT_EQ(label.cards, (std::vector<CardPos>{kSlot3}));
  EXPECT_TRUE(label.qsos.empty());
  EXPECT_EQ(PageCount(card, app.qsos, 3), 1);
}

// A printer's offset moves every card place, of QSO cards and of cards without QSOs alike; an
// extreme place stays at the end of the range.
TEST_F(PageComposerTest, APrintOffsetMovesEveryCardPlace) {
  AddQsos(3);
  // Card place 2 sits at the largest int: adding the offset's x must not wrap, so that card stays
  // at 2147483647.
  card.m_cardOrigin[1] = {2147483647, -750};
  RecordingSurface moved;
  DrawPage(moved, card, {}, app.qsos, app.qsoStyle, 1, 1, PrintOffset{12, -7});
  std::vector<CardPos> cards;
  for (const DrawnCall& c : moved.Of(DrawnCall::kFill)) {
    // Width is not checked here, only height and a non-negative left edge, so the card at the end
    // of the int range is still collected.
    if (c.d - c.b == kCardHeight && c.a >= 0) cards.push_back({c.a, c.b});
  }
  // {100, -400} moved by {12, -7} gives {112, -407}; the extreme card's y moves to -757 while its
  // x stays put.
  EXPECT_EQ(cards, (std::vector<CardPos>{{112, -407}, {2147483647, -757}}));
  app.qsos.Reset();
  // Slot 2 is restored for the following checks; with an empty list page 1 still draws two blank
  // cards, and the offset moves them too.
  card.m_cardOrigin[1] = kSlot2;
  const auto placesOf = [&](PrintOffset offset) {
    RecordingSurface s;
    DrawPage(s, card, {}, app.qsos, app.qsoStyle, 1, 1, offset);
    std::vector<CardPos> out;
    for (const DrawnCall& c : s.Of(DrawnCall::kFill)) {
      if (c.c - c.a == kCardWidth && c.d - c.b == kCardHeight) out.push_back({c.a, c.b});
    }
    return out;
  };
  EXPECT_EQ(placesOf({}), (std::vector<CardPos>{kSlot1, kSlot2}));
  EXPECT_EQ(placesOf({-5, 3}), (std::vector<CardPos>{{95, -397}, {95, -747}}));
}

TEST_F(PageComposerTest, StartPlaceErrorNamesThePlacesOfThePage) {
  card.m_numCards = 3;
  // Valid start places run from 1 to the card count. StartPlaceError returns an empty text for
  // them and a message naming the range otherwise, while StartPlace clamps any int into that
  // range.
  for (int start : {1, 2, 3}) EXPECT_EQ(StartPlaceError(card, start), "") << start;
  EXPECT_EQ(StartPlaceError(card, 4), "the start place 4 is not one of the card's places 1 to 3");
  EXPECT_EQ(StartPlaceError(card, 0), "the start place 0 is not one of the card's places 1 to 3");
  EXPECT_EQ(StartPlace(card, 7), 3);
  EXPECT_EQ(StartPlace(card, -2147483647 - 1), 1);
}

TEST_F(PageComposerTest, FourCardPagesFillTheSlotsInOrder) {
  AddQsos(8);
  card.m_numCards = 4;
  const Page p2 = Compose(2);
  // Page 2 of 8 QSOs on 4-card pages holds QSOs 5 to 8, one per slot in slot order.
  EXPECT_EQ(p2.cards, (std::vector<CardPos>{kSlot1, kSlot2, kSlot3, kSlot4}));
  EXPECT_EQ(p2.qsos, (std::vector<std::string>{"Q5", "Q6", "Q7", "Q8"}));
}

TEST_F(PageComposerTest, OneCardPages) {
  AddQsos(3);
  card.m_numCards = 1;
  for (int page = 1; page <= 3; ++page) {
    const Page p = Compose(page);
    EXPECT_EQ(p.cards, (std::vector<CardPos>{kSlot1})) << page;
    // Numbered("Q", page) is the call of the page-th QSO, one QSO per page.
    EXPECT_EQ(p.qsos, (std::vector<std::string>{testing::Numbered("Q", page)})) << page;
  }
}

TEST_F(PageComposerTest, EmptyListGivesCompleteCardsWithoutValues) {
  card.m_numCards = 3;
  const Page p = Compose(1);
  EXPECT_EQ(p.cards, (std::vector<CardPos>{kSlot1, kSlot2, kSlot3}));
  EXPECT_TRUE(p.qsos.empty());
  // An empty list draws every place as a blank card, and no label boxes outside label mode.
  EXPECT_EQ(p.labels, 0);
}

TEST_F(PageComposerTest, LabelModeGivesLabelBoxesAndNoValues) {
  AddQsos(12);
  card.m_numCards = 4;
  card.m_blockLabel = 1;
  const Page p = Compose(1);
  EXPECT_EQ(p.cards, (std::vector<CardPos>{kSlot1, kSlot2, kSlot3, kSlot4}));
  EXPECT_TRUE(p.qsos.empty());
  // Label mode draws a box at each of the four places and no QSO values, even with 12 QSOs.
  EXPECT_EQ(p.labels, 4);
}

TEST_F(PageComposerTest, CardsPerPageOutsideOneToFourAreClamped) {
  AddQsos(6);
  card.m_numCards = 9;
  // 9 is clamped to 4 cards per page; then 0 is clamped to 1, so page 2 holds only Q2; -5 likewise
  // gives one card even on an empty list.
  EXPECT_EQ(Compose(1).qsos, (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4"}));
  EXPECT_EQ(Compose(2).qsos, (std::vector<std::string>{"Q5", "Q6"}));
  card.m_numCards = 0;
  EXPECT_EQ(Compose(2).qsos, (std::vector<std::string>{"Q2"}));
  app.qsos.Reset();
  card.m_numCards = -5;
  EXPECT_EQ(Compose(1).cards, (std::vector<CardPos>{kSlot1}));
}

TEST_F(PageComposerTest, PagesOutsideThePrintedRange) {
  AddQsos(3);
  // Before the first page: cards without values; past the last QSO: blank paper.
  EXPECT_EQ(Compose(0).cards, (std::vector<CardPos>{kSlot1, kSlot2}));
  EXPECT_TRUE(Compose(0).qsos.empty());
  EXPECT_TRUE(Compose(3).cards.empty());
  EXPECT_TRUE(Compose(2147483647).cards.empty());
}

TEST_F(PageComposerTest, CardsOnPageCountsTheCardsThePageDraws) {
  // Worked cases: 5 QSOs on 2-card pages draw 2, 2, 1 and then 0 cards; label mode draws all 4
  // places whatever the QSOs; 9 cards clamp to 4, so page 2 of 6 QSOs draws 2; 0 cards and no QSOs
  // still draw 1.
  const struct {
    int qsos, cards, label, page, drawn;
  } cases[] = {
      {0, 2, 0, 1, 2}, {5, 2, 0, 1, 2}, {5, 2, 0, 3, 1},          {5, 2, 0, 4, 0},
      {3, 4, 0, 1, 3}, {3, 4, 1, 1, 4}, {3, 9, 0, 1, 3},          {6, 9, 0, 2, 2},
      {3, 2, 0, 0, 2}, {0, 0, 0, 1, 1}, {3, 2, 0, 2147483647, 0},
  };
  for (const auto& c : cases) {
    Lay(c.qsos, c.cards, c.label);
    const std::string name = std::to_string(c.qsos) + " QSOs, " + std::to_string(c.cards) +
                             " cards, label " + std::to_string(c.label) + ", page " +
                             std::to_string(c.page);
    EXPECT_EQ(CardsOnPage(card, app.qsos, c.page), c.drawn) << name;
    EXPECT_EQ(Compose(c.page).cards.size(), static_cast<std::size_t>(c.drawn)) << name;
  }
}

TEST_F(PageComposerTest, PlacesOnPageAreThePlacesThePageDraws) {
  const struct {
    // PlaceRange is {first, end}: zero-based indexes into card.m_cardOrigin, end excluded. From
    // start place 3 on 4-card pages, 5 QSOs take indexes 2 and 3 of page 1 ({2, 4}) and 0 to 2 of
    // page 2 ({0, 3}); a start of 9 clamps to the last place and 0 to the first.
    int qsos, cards, label, start, page;
    PlaceRange places;
  } cases[] = {
      {5, 2, 0, 2, 1, {1, 2}}, {5, 2, 0, 2, 2, {0, 2}}, {5, 2, 0, 2, 3, {0, 2}},
      {5, 2, 0, 2, 4, {0, 0}}, {5, 4, 0, 3, 1, {2, 4}}, {5, 4, 0, 3, 2, {0, 3}},
      {1, 4, 0, 3, 1, {2, 3}}, {0, 2, 0, 2, 1, {1, 2}}, {3, 4, 1, 4, 1, {3, 4}},
      {5, 2, 0, 9, 1, {1, 2}}, {5, 2, 0, 0, 1, {0, 2}}, {3, 2, 0, 2, 0, {0, 2}},
  };
  for (const auto& c : cases) {
    Lay(c.qsos, c.cards, c.label);
    const std::string name = std::to_string(c.qsos) + " QSOs, " + std::to_string(c.cards) +
                             " cards, label " + std::to_string(c.label) + ", start " +
                             std::to_string(c.start) + ", page " + std::to_string(c.page);
    const PlaceRange places = PlacesOnPage(card, app.qsos, c.page, c.start);
    EXPECT_EQ(places, c.places) << name;
    const std::vector<CardPos> drawn = Compose(c.page, c.start).cards;
    // The drawn cards must be exactly the origins in the range, in order.
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.places.end - c.places.first)) << name;
    for (int k = places.first; k < places.end; ++k) {
      EXPECT_EQ(drawn[static_cast<std::size_t>(k - places.first)], card.m_cardOrigin[k]) << name;
    }
  }
}

TEST_F(PageComposerTest, PlacesPastThePrintableAreaAreThoseOfDrawnCards) {
  card.m_numCards = 4;
  card.m_cardOrigin[0] = {10, -400};    // too near the left edge
  card.m_cardOrigin[1] = {100, -750};   // fits
  card.m_cardOrigin[2] = {500, -400};   // past the right edge of upright Letter only
  card.m_cardOrigin[3] = {100, -1080};  // past the bottom edge
  AddQsos(6);
  // Only places the page draws a card on are reported, as zero-based indexes: page 2 with six QSOs
  // uses places 0 and 1, so only 0 shows up, and places before the start place are skipped.
  const struct {
    const char* name;
    int start, page;
    bool landscape;
    std::vector<int> past;
  } cases[] = {
      {"every place of page 1", 1, 1, false, {0, 2, 3}},
      {"page 2 holds two cards", 1, 2, false, {0}},
      {"the blank places before the start are not looked at", 3, 1, false, {2, 3}},
      {"page 2 from start place 3 holds four cards", 3, 2, false, {0, 2, 3}},
      {"a page past the last card holds none", 1, 3, false, {}},
      {"the paper on its side", 1, 1, true, {0, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlacesPastPrintableArea(card, app.qsos, c.page, c.start, kLetterPaper, c.landscape),
              c.past)
        << c.name;
  }
}

TEST_F(PageComposerTest, EachCardGetsTheColumnsOfItsOwnQso) {
  // QSO 1's power is " " and QSO 2's is 5, both on the default two-card page 1.
  app.qsos.Append({"Q1", "d", "t", "f", " ", "r"});
  app.qsos.Append({"Q2", "d", "t", "f", "5", "r"});
  RecordingSurface s;
  DrawPage(s, card, {}, app.qsos, app.qsoStyle, 1);
  int pwrCaptions = 0;
  // A caption on the upper card (above y -400) adds 10 and one on the lower card adds 1, so a
  // total of 1 means exactly one caption, on the lower card.
  for (const DrawnCall& c : s.Texts("Pwr")) pwrCaptions += c.b > -750 + 350 ? 10 : 1;
  EXPECT_EQ(pwrCaptions, 1);  // only the lower card (QSO 2) has a power column
}

TEST_F(PageComposerTest, EachDrawTakesThePageAndTheFontsFromItsArguments) {
  AddQsos(5);
  RecordingSurface s;
  // Page 2 of 5 QSOs holds Q3, drawn in the style's face.
  DrawPage(s, card, {}, app.qsos, app.qsoStyle, 2);
  ASSERT_EQ(s.Texts("Q3").size(), 1u);
  EXPECT_EQ(s.Texts("Q3")[0].font.face, "Times New Roman");
  // The screen draws page 1 after a page was printed, and shows a changed font at once.
  app.qsoStyle.face = "Courier New";
  card.m_call = "K9NEW";
  s.calls.clear();
  // Page 1 is drawn again after the face and call change, and must show both, so neither is held
  // over from the earlier draw.
  DrawPage(s, card, {}, app.qsos, app.qsoStyle, 1);
  EXPECT_TRUE(s.Texts("Q3").empty());
  ASSERT_EQ(s.Texts("Q1").size(), 1u);
  EXPECT_EQ(s.Texts("Q1")[0].font.face, "Courier New");
  // The changed own call must appear in two drawn texts on page 1.
  EXPECT_EQ(s.Texts("K9NEW").size(), 2u);
}

// Cards of several QSOs: each card takes the run of consecutive QSOs with one call, up to the
// QSOs per card; pages take cards, not QSOs.
class SeveralQsosPerCard : public RenderTest {
 protected:
  // Appends one QSO per call, its report "#1", "#2", ... telling it apart.
  void AddCalls(std::initializer_list<const char*> calls) {
    for (const char* call : calls) {
      // The first QSO gets "#1", so reports follow the list order.
      const std::string report = testing::Numbered("#", app.qsos.Count() + 1);
      ASSERT_TRUE(app.qsos.Append({call, "5-Mar-02", "12:34", "14.025 CW", "100", report}));
    }
  }
  // The QSOs on each card of `page`, by their numbers, card by card.
  std::vector<std::string> Cards(int page, int start = 1) {
    RecordingSurface s;
    DrawPage(s, card, {}, app.qsos, app.qsoStyle, page, start);
    std::vector<std::string> cards;
    // Walks the calls in drawing order: each card-sized fill starts a new entry and each "#" text
    // is appended to the latest one, so a card's fill has to come before its texts.
    for (const DrawnCall& c : s.calls) {
      if (c.kind == DrawnCall::kFill && c.c - c.a == kCardWidth && c.d - c.b == kCardHeight) {
        cards.emplace_back();
      } else if (c.kind == DrawnCall::kText && c.text.starts_with("#")) {
        cards.back() += c.text;
      }
    }
    return cards;
  }
};

TEST_F(SeveralQsosPerCard, RunsOfOneCallShareCardsAndPagesCountCards) {
  // Calls group only when adjacent, without regard to case; a run longer than the per-card limit
  // spills onto the next card; pages hold cardsPerPage cards, so 7 QSOs at 2 per card on 2-card
  // pages make #1#2, #3#4 | #5, #6#7.
  const struct {
    const char* name;
    std::initializer_list<const char*> calls;
    int perCard, cardsPerPage;
    std::vector<std::vector<std::string>> pages;
  } cases[] = {
      {"a run longer than the card continues on the next card",
       {"K1A", "K1A", "K1A", "K1A", "K1A", "W2B"},
       3,
       4,
       {{"#1#2#3", "#4#5", "#6"}}},
      {"calls compared without regard to case",
       {"K1A", "k1a", "K1a", "W2B", "w2b"},
       3,
       2,
       {{"#1#2#3", "#4#5"}}},
      {"the same call apart in the list takes separate cards",
       {"K1A", "W2B", "K1A"},
       3,
       4,
       {{"#1", "#2", "#3"}}},
      {"a run split across pages",
       {"K1A", "K1A", "K1A", "K1A", "K1A", "W2B", "W2B"},
       2,
       2,
       {{"#1#2", "#3#4"}, {"#5", "#6#7"}}},
      {"six to a card",
       {"K1A", "K1A", "K1A", "K1A", "K1A", "K1A", "K1A"},
       6,
       1,
       {{"#1#2#3#4#5#6"}, {"#7"}}},
      {"one to a card, as always", {"K1A", "K1A", "K1A"}, 1, 2, {{"#1", "#2"}, {"#3"}}},
      {"0 per card taken as 1", {"K1A", "K1A"}, 0, 2, {{"#1", "#2"}}},
      {"9 per card taken as 6",
       {"K1A", "K1A", "K1A", "K1A", "K1A", "K1A", "K1A"},
       9,
       2,
       {{"#1#2#3#4#5#6", "#7"}}},
  };
  for (const auto& c : cases) {
    app.qsos.Reset();
    AddCalls(c.calls);
    card.m_qsosPerCard = c.perCard;
    card.m_numCards = c.cardsPerPage;
    RecordingMessages shown;
    const int pages = OnPreparePrinting(card, app.qsos, shown);
    EXPECT_EQ(pages, static_cast<int>(c.pages.size())) << c.name;
    // No warning is shown outside label mode.
    EXPECT_TRUE(shown.texts.empty()) << c.name;
    std::size_t cards = 0;
    for (int page = 1; page <= pages; ++page) {
      EXPECT_EQ(Cards(page), c.pages[page - 1]) << c.name << ", page " << page;
      EXPECT_EQ(CardsOnPage(card, app.qsos, page), static_cast<int>(c.pages[page - 1].size()))
          << c.name << ", page " << page;
      cards += c.pages[page - 1].size();
    }
    // CardCount must equal the cards summed over every page.
    EXPECT_EQ(CardCount(card, app.qsos), static_cast<int>(cards)) << c.name;
  }
}

TEST_F(SeveralQsosPerCard, PrintedQsosAreAllTheQsosOfThePrintedCards) {
  AddCalls({"K1A", "K1A", "K1A", "K1A", "K1A", "W2B", "W2B", "N3C"});
  card.m_qsosPerCard = 2;
  card.m_numCards = 2;
  // Cards #1#2, #3#4 | #5, #6#7 | #8.
  const struct {
    int from, to;
    QsoSpan printed;
  } cases[] = {{1, 3, {0, 8}}, {1, 1, {0, 4}}, {2, 2, {4, 3}}, {3, 3, {7, 1}},
               {2, 3, {4, 4}}, {4, 9, {8, 0}}, {0, 1, {0, 4}}, {3, 2, {7, 0}}};
  // Page 2 holds #5 and #6#7, so its span is {4, 3}; the reversed range 3..2 gives an empty span
  // at page 3's first QSO, 7.
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedQsos(card, app.qsos, c.from, c.to), c.printed)
        << "pages " << c.from << " to " << c.to;
  }
}

TEST_F(SeveralQsosPerCard, AStartPlaceCountsCardsNotQsos) {
  AddCalls({"K1A", "K1A", "K1A", "K1A", "K1A", "W2B", "W2B", "N3C"});
  card.m_qsosPerCard = 2;
  card.m_numCards = 2;
  // Place 1 of page 1 blank, then cards #1#2 | #3#4, #5 | #6#7, #8.
  RecordingMessages shown;
  // There are 5 cards either way; page 1 has room for only 1, so the pages hold 1, 2 and 2 cards.
  ASSERT_EQ(OnPreparePrinting(card, app.qsos, shown, 2), 3);
  EXPECT_EQ(Cards(1, 2), (std::vector<std::string>{"#1#2"}));
  EXPECT_EQ(Cards(2, 2), (std::vector<std::string>{"#3#4", "#5"}));
  EXPECT_EQ(Cards(3, 2), (std::vector<std::string>{"#6#7", "#8"}));
  const struct {
    int from, to;
    QsoSpan printed;
  } cases[] = {{1, 1, {0, 2}}, {2, 2, {2, 3}}, {3, 3, {5, 3}}, {1, 3, {0, 8}}, {2, 3, {2, 6}}};
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedQsos(card, app.qsos, c.from, c.to, 2), c.printed)
        << "pages " << c.from << " to " << c.to;
  }
}

TEST_F(SeveralQsosPerCard, LabelModeAndAnEmptyListGiveOnePageOfCardsWithoutValues) {
  card.m_qsosPerCard = 3;
  card.m_numCards = 2;
  // An empty list gives one page of two blank cards in both modes; the loop leaves label mode 1
  // set for the rest of the test.
  for (BlockLabelMode label : {0, 1}) {
    card.m_blockLabel = label;
    RecordingMessages shown;
    EXPECT_EQ(OnPreparePrinting(card, app.qsos, shown), 1) << label;
    EXPECT_TRUE(shown.texts.empty()) << label;
    EXPECT_EQ(Cards(1), (std::vector<std::string>{"", ""})) << label;
  }
  AddCalls({"K1A", "K1A", "K1A", "K1A", "W2B"});
  RecordingMessages shown;
  // With QSOs, label mode still prints one page of blank cards, warns once, and takes no QSOs off
  // the list.
  EXPECT_EQ(OnPreparePrinting(card, app.qsos, shown), 1);
  EXPECT_EQ(shown.texts, std::vector<std::string>{kLabelWarning});
  EXPECT_EQ(Cards(1), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(PrintedQsos(card, app.qsos, 1, 1), (QsoSpan{0, 0}));
}

TEST_F(SeveralQsosPerCard, EachCardTakesFiveColumnsOnlyWhenNoneOfItsQsosHasAPower) {
  // Card 1 groups the two K1A QSOs, neither with a power; card 2 groups the W2B QSOs, one of which
  // has power 5.
  app.qsos.Append({"K1A", "d", "t", "f", " ", "r"});
  app.qsos.Append({"K1A", "d", "t", "f", " ", "r"});
  app.qsos.Append({"W2B", "d", "t", "f", " ", "r"});
  app.qsos.Append({"W2B", "d", "t", "f", "5", "r"});
  card.m_qsosPerCard = 2;
  RecordingSurface s;
  DrawPage(s, card, {}, app.qsos, app.qsoStyle, 1);
  const auto pwr = s.Texts("Pwr");
  ASSERT_EQ(pwr.size(), 1u);  // only the lower card (W2B) has a power column
  EXPECT_LT(pwr[0].b, -400);
}

}  // namespace
}  // namespace carteo
