/*
 * Checks ImportStore, which adds imported contacts to a QsoList and refuses the ones the list
 * already holds or that were stored earlier in the same import. Skipped counts those refusals,
 * except the ones for a contact handed over again, and a full list takes nothing and counts
 * nothing.
 */
#include "formats/import_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/import_test_support.h"

namespace carteo {
namespace {

using testing::Records;

TEST(ImportStore, LeavesOutTheContactsTheListHoldsAndCountsThem) {
  auto list = std::make_unique<QsoList>();
  // The list holds this contact before the store is made on it, so the first step must find it.
  list->Append({"K1ABC", "15-Mar-02", "12:34", "20M CW", " ", "599"});
  ImportStore store(*list);
  struct Step {
    const char* name;
    QsoTexts texts;
    Handover handover;
    bool stored;
    int skipped;
  };
  // Steps one and three differ from the held record only in the call's case and in the fifth and
  // sixth texts, yet both are refused. So these texts don't take part in the match.
  const Step steps[] = {
      {"held before, call in lower case",
       {"k1abc", "15-Mar-02", "12:34", "20M CW", "5", ""},
       Handover::kFirst,
       false,
       1},
      {"a new contact",
       {"W1AW", "15-Mar-02", "12:34", "20M CW", " ", ""},
       Handover::kFirst,
       true,
       1},
      {"stored earlier in the import",
       {"W1AW", "15-Mar-02", "12:34", "20M CW", " ", "1"},
       Handover::kFirst,
       false,
       2},
      {"handed over again",
       {"W1AW", "15-Mar-02", "12:34", "20M CW", " ", ""},
       Handover::kAgain,
       false,
       2},
      // Compared as stored: cut to 19 characters.
      {"a long freq/mode",
       {"W1AW", "15-Mar-02", "12:34", "14.025000000000 CW-X", " ", ""},
       Handover::kFirst,
       true,
       2},
      {"the same once cut",
       {"W1AW", "15-Mar-02", "12:34", "14.025000000000 CW-Y", " ", ""},
       Handover::kFirst,
       false,
       3},
  };
  for (const Step& s : steps) {
    // After "handed over again" the count stays at 2: a kAgain refusal isn't counted.
    EXPECT_EQ(store.Add(s.texts, s.handover), s.stored) << s.name;
    EXPECT_EQ(store.Skipped(), s.skipped) << s.name;
  }
  // The held record keeps its own texts, and the long freq/mode is stored cut to its first 19
  // characters, "14.025000000000 CW-".
  EXPECT_EQ(Records(*list),
            (std::vector<std::string>{"K1ABC|15-Mar-02|12:34|20M CW| |599",
                                      "W1AW|15-Mar-02|12:34|20M CW| |",
                                      "W1AW|15-Mar-02|12:34|14.025000000000 CW-| |"}));
}

TEST(ImportStore, AFullListTakesNothing) {
  auto list = std::make_unique<QsoList>();
  testing::FillList(*list, QsoList::kCapacity);
  ImportStore store(*list);
  EXPECT_TRUE(store.Full());
  EXPECT_FALSE(store.Add({"NEW", "", "", "", " ", ""}));
  EXPECT_EQ(list->Count(), QsoList::kCapacity);
  // A refusal because the list is full isn't counted as a skip.
  EXPECT_EQ(store.Skipped(), 0);
}

}  // namespace
}  // namespace carteo
