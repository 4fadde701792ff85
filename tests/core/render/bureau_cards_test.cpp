#include "render/bureau_cards.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/bureau_countries.h"

namespace carteo {
namespace {

std::unique_ptr<QsoList> ListOf(std::initializer_list<const char*> calls) {
  auto list = std::make_unique<QsoList>();
  for (const char* call : calls)
    list->Append({call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"});
  return list;
}

TEST(BureauCards, CardsAndQsosOfEachBundleInBundleOrder) {
  const CountryFile countries = testing::BureauCountries();
  const NoBureauList noBureau = NoBureauList::Parse("3X\n");
  const auto list = ListOf({"W1AW", "DL1AA", "DL1AA", "DL1AA", "3X2A", "Q9ZZ", "DL2BB", "W1AW"});
  CardTemplate card;
  card.m_qsosPerCard = 1;
  EXPECT_EQ(BundleLines(CountBundles(card, *list, &countries, noBureau)),
            "3X\t1\t1\tno bureau\nDL\t4\t4\nK1\t2\t2\n?\t1\t1\n");
  // Two QSOs a card: the three with DL1AA take two cards.
  card.m_qsosPerCard = 2;
  const std::vector<BundleCount> counts = CountBundles(card, *list, &countries, noBureau);
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(counts[1], (BundleCount{"DL", 3, 4, false}));
  EXPECT_EQ(counts[0], (BundleCount{"3X", 1, 1, true}));
  EXPECT_EQ(BundleLines(CountBundles(card, *ListOf({}), &countries, noBureau)), "");
  // Without a country file every card is of the unknown bundle.
  EXPECT_EQ(BundleLines(CountBundles(card, *list, nullptr, noBureau)), "?\t7\t8\n");
}

TEST(BureauCards, BundleOfACard) {
  const CountryFile countries = testing::BureauCountries();
  const auto list = ListOf({"W1AW", "DL1AA", "DL1AA", "EA8ABC"});
  CardTemplate card;
  card.m_qsosPerCard = 3;
  const std::pair<int, const char*> cases[] = {{0, "K1"}, {1, "DL"}, {2, "EA8"}};
  for (const auto& [index, name] : cases) {
    const std::optional<Bundle> bundle = BundleOfCard(card, *list, index, &countries);
    ASSERT_TRUE(bundle) << index;
    EXPECT_EQ(bundle->name, name) << index;
  }
  EXPECT_FALSE(BundleOfCard(card, *list, 3, &countries));
  EXPECT_FALSE(BundleOfCard(card, *list, -1, &countries));

  const NoBureauList noBureau = NoBureauList::Parse("EA8\n");
  EXPECT_EQ(CardBundleText(card, *list, 1, &countries, noBureau), "DL1AA: bureau bundle DL");
  EXPECT_EQ(CardBundleText(card, *list, 2, &countries, noBureau),
            "EA8ABC: bureau bundle EA8, no bureau");
  EXPECT_EQ(CardBundleText(card, *list, 3, &countries, noBureau), "");
}

}  // namespace
}  // namespace carteo
