#include "render/card_overflow.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/render_fixture.h"

namespace carteo {
namespace {

using Element = CardElement;

std::vector<Element> ElementsOf(const std::vector<ElementOverflow>& past) {
  std::vector<Element> elements;
  for (const ElementOverflow& p : past) elements.push_back(p.element);
  return elements;
}

class CardOverflowTest : public RenderTest {
 protected:
  std::vector<ElementOverflow> Measure() {
    RecordingSurface measure;
    return ElementsPastEdge(card, measure);
  }
};

// The recording surface measures a character as half its font's cell height: the call sign's 120
// points give cells of 166 and characters of 83; 14 points give 19 and 9.
TEST_F(CardOverflowTest, FindsTheElementsThatRunPastTheCard) {
  const struct Case {
    const char* name;
    std::function<void(CardTemplate&)> change;
    std::vector<Element> past;
  } cases[] = {
      {"the built-in card", [](CardTemplate&) {}, {}},
      {"a call sign past the right edge",
       [](CardTemplate& c) { c.m_call = "DL1ABCD"; },
       {{Element::kCall}}},
      {"a call sign ending at the edge", [](CardTemplate& c) { c.m_callPos.x = 52; }, {}},
      {"a centred call sign past the left edge",
       [](CardTemplate& c) {
         c.m_callCentered = 1;
         c.m_callPos.x = 200;
       },
       {{Element::kCall}}},
      {"a long third address line",
       [](CardTemplate& c) { c.m_addrLines[2] = "1234 Long Street Name"; },
       {{Element::kAddressLine, 3}}},
      {"an address line whose blanks alone pass the edge",
       [](CardTemplate& c) { c.m_addrLines[3] = "Normal, IL 12345        "; },
       {}},
      {"address lines past the bottom",
       [](CardTemplate& c) {
         c.m_addrPos.y = 40;
         c.m_addrLines[3] = "USA";
       },
       {{Element::kAddressLine, 3}, {Element::kAddressLine, 4}}},
      {"an empty address line past the bottom",
       [](CardTemplate& c) { c.m_addrPos.y = 40; },
       {{Element::kAddressLine, 3}}},
      {"the info block on the bottom edge", [](CardTemplate& c) { c.m_blockPos.y = 0; }, {}},
      {"the info block one unit lower",
       [](CardTemplate& c) { c.m_blockPos.y = -1; },
       {{Element::kInfoBlock}}},
      {"a disabled block there",
       [](CardTemplate& c) {
         c.m_blockPos.y = -1;
         c.m_blockDisabled = 1;
       },
       {}},
      {"a 24x102mm label past the right edge",
       [](CardTemplate& c) {
         c.m_blockLabel = 2;
         c.m_blockPos.x = 151;
       },
       {{Element::kInfoBlock}}},
      {"a 24x89mm label at the same place",
       [](CardTemplate& c) {
         c.m_blockLabel = 1;
         c.m_blockPos.x = 151;
       },
       {}},
      {"the greeting past the left edge",
       [](CardTemplate& c) { c.m_73Pos.x = -1; },
       {{Element::kGreeting}}},
      {"the Pse QSL text past the top",
       [](CardTemplate& c) { c.m_pseTnxPos.y = 351; },
       {{Element::kPseQsl}}},
      {"a centred extra line within",
       [](CardTemplate& c) { c.m_extras[0].text = "A centred line of thirty-nine characters"; },
       {}},
      {"extra lines past the bottom and the right edge",
       [](CardTemplate& c) {
         c.m_extras[1] = {"Grid JN58", {275, 18}, 0};
         c.m_extras[4] = {"Member 12345", {500, 90}, 0};
         c.m_extras[5] = {"", {275, -100}, 0};
       },
       {{Element::kExtraLine, 2}, {Element::kExtraLine, 5}}},
  };
  for (const Case& c : cases) {
    SetBuiltInCard(card, app.settings);
    c.change(card);
    EXPECT_EQ(ElementsOf(Measure()), c.past) << c.name;
  }
}

TEST_F(CardOverflowTest, GivesTheElementsExtent) {
  card.m_call = "DL1ABCD";  // 7 x 83 units from x 18, a cell of 166 down from y 300
  card.m_pseTnxPos = {440, 10};
  const std::vector<ElementOverflow> past = Measure();
  ASSERT_EQ(past.size(), 2u);
  EXPECT_EQ(past[0].element, Element{Element::kCall});
  EXPECT_EQ(past[0].bounds.left, 18);
  EXPECT_EQ(past[0].bounds.right, 18 + 7 * 83);
  EXPECT_EQ(past[0].bounds.top, 300);
  EXPECT_EQ(past[0].bounds.bottom, 300 - 166);
  EXPECT_EQ(past[1].element, Element{Element::kPseQsl});
  EXPECT_EQ(past[1].bounds.bottom, 10 - 16);
}

TEST(PastEdgeWarning, NamesTheElements) {
  const struct Case {
    std::vector<Element> elements;
    const char* warning;
  } cases[] = {
      {{}, ""},
      {{{Element::kCall}},
       "The call sign runs past the card's edge and will be cut off the printed card."},
      {{{Element::kAddressLine, 2}, {Element::kInfoBlock}},
       "Address line 2 and the info block run past the card's edge and will be cut off the "
       "printed card."},
      {{{Element::kGreeting}, {Element::kPseQsl}, {Element::kExtraLine, 6}},
       "The greeting text, the Pse QSL text and extra line 6 run past the card's edge and will be "
       "cut off the printed card."},
  };
  for (const Case& c : cases) EXPECT_EQ(PastEdgeWarning(c.elements), c.warning);
}

TEST(NewlyPastEdge, KeepsOnlyWhatWasWithinBefore) {
  const std::vector<ElementOverflow> before = {{{Element::kCall}, {}},
                                               {{Element::kExtraLine, 1}, {}}};
  const std::vector<ElementOverflow> after = {
      {{Element::kCall}, {}}, {{Element::kExtraLine, 1}, {}}, {{Element::kExtraLine, 3}, {}}};
  EXPECT_EQ(NewlyPastEdge(before, after), (std::vector<Element>{{Element::kExtraLine, 3}}));
  EXPECT_TRUE(NewlyPastEdge(after, before).empty());
}

}  // namespace
}  // namespace carteo
