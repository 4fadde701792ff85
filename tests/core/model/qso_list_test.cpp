#include "model/qso_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"

namespace carteo {
namespace {

// The list is 120 KB; keep it off the stack.
std::unique_ptr<QsoList> EmptyList() {
  auto list = std::make_unique<QsoList>();
  list->Reset();
  return list;
}

QsoTexts WithCall(std::string_view call, std::string_view report = "59") {
  return QsoTexts{call, "15-Mar-02", "12:34", "14.025 CW", " ", report};
}

std::vector<std::string> Calls(const QsoList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(TextOf(list.At(i)->call));
  return out;
}

bool FieldIsZeroFilled(const char (&field)[QsoRecord::kFieldSize]) {
  const std::size_t len = TextOf(field).size();
  for (std::size_t i = len; i < QsoRecord::kFieldSize; ++i) {
    if (field[i] != 0) return false;
  }
  return len < QsoRecord::kFieldSize;
}

TEST(QsoList, HoldsAtMostOneThousandRecords) {
  auto list = EmptyList();
  for (int i = 0; i < 999; ++i) ASSERT_TRUE(list->Append(WithCall("K1ABC")));
  EXPECT_TRUE(list->Append(WithCall("LAST")));
  EXPECT_EQ(list->Count(), 1000);
  EXPECT_FALSE(list->Append(WithCall("OVER")));
  EXPECT_EQ(list->Count(), 1000);
  EXPECT_EQ(TextOf(list->At(999)->call), "LAST");
}

TEST(QsoList, CutsTextsToNineteenCharactersAndZeroFillsEveryField) {
  struct Case {
    const char* name;
    std::string call;
    std::string stored;
  };
  const Case cases[] = {
      {"19 characters", std::string(19, 'A'), std::string(19, 'A')},
      {"20 characters", std::string(20, 'B'), std::string(19, 'B')},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    auto list = EmptyList();
    // Stale bytes where the record goes must not survive into it.
    QsoRecord& stale = list->records[0];
    for (char* f : {stale.call, stale.date, stale.time, stale.freqMode, stale.power, stale.report}) {
      std::memset(f, 'x', QsoRecord::kFieldSize);
    }
    ASSERT_TRUE(list->Append(QsoTexts{c.call, "d", "t", "f", " ", "r"})) << c.name;
    const QsoRecord& r = *list->At(0);
    EXPECT_EQ(TextOf(r.call), c.stored) << c.name;
    for (const auto* f : {&r.call, &r.date, &r.time, &r.freqMode, &r.power, &r.report}) {
      EXPECT_TRUE(FieldIsZeroFilled(*f)) << c.name;
    }
    EXPECT_EQ(TextOf(r.power), " ") << c.name;
  }
}

TEST(QsoList, RecordsWithTheSameTextsAreEqualByteForByte) {
  auto list = EmptyList();
  ASSERT_TRUE(list->Append(WithCall("W1AW")));
  list->Clear();
  QsoRecord& stale = list->records[1];
  for (char* f : {stale.call, stale.date, stale.time, stale.freqMode, stale.power, stale.report}) {
    std::memset(f, 0x55, QsoRecord::kFieldSize);
  }
  ASSERT_TRUE(list->Append(WithCall("W1AWXYZ")));
  ASSERT_TRUE(list->Append(WithCall("W1AWXYZ")));
  EXPECT_EQ(*list->At(0), *list->At(1));
}

TEST(QsoList, SortByCallIsAStableSortOnTheBytesOfTheCall) {
  struct Case {
    const char* name;
    std::vector<std::string> calls;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {"mixed case and digits",
       {"W1AW", "K1ABC", "k1abc", "K1ABC", "9A1A"},
       {"9A1A", "K1ABC", "K1ABC", "W1AW", "k1abc"}},
      {"prefix sorts first", {"K1ABCD", "K1ABC", "K1"}, {"K1", "K1ABC", "K1ABCD"}},
      {"bytes above 127 sort last", {"\xE9T", "ZZ", "A"}, {"A", "ZZ", "\xE9T"}},
      {"empty list", {}, {}},
      {"one record", {"W1AW"}, {"W1AW"}},
  };
  for (const Case& c : cases) {
    auto list = EmptyList();
    for (const auto& call : c.calls) ASSERT_TRUE(list->Append(WithCall(call)));
    list->SortByCall();
    EXPECT_EQ(Calls(*list), c.sorted) << c.name;
  }

  // Equal calls keep their order: the reports tell the two K1ABC apart.
  auto list = EmptyList();
  ASSERT_TRUE(list->Append(WithCall("W1AW", "first")));
  ASSERT_TRUE(list->Append(WithCall("K1ABC", "1st")));
  ASSERT_TRUE(list->Append(WithCall("K1ABC", "2nd")));
  ASSERT_TRUE(list->Append(WithCall("A1A", "x")));
  list->SortByCall();
  EXPECT_EQ(TextOf(list->At(1)->report), "1st");
  EXPECT_EQ(TextOf(list->At(2)->report), "2nd");
}

TEST(QsoList, RemoveAtClosesTheGapInOrder) {
  auto list = EmptyList();
  for (const char* call : {"A", "B", "C"}) ASSERT_TRUE(list->Append(WithCall(call)));
  list->RemoveAt(0);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"B", "C"}));
  list->RemoveAt(1);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"B"}));
}

TEST(QsoList, RemoveSpanTakesOutThePartThatLiesInTheList) {
  const struct {
    const char* name;
    QsoSpan span;
    std::vector<std::string> left;
  } cases[] = {
      {"the middle", {1, 2}, {"A", "D", "E"}},
      {"the front", {0, 2}, {"C", "D", "E"}},
      {"the end", {3, 2}, {"A", "B", "C"}},
      {"everything", {0, 5}, {}},
      {"nothing", {2, 0}, {"A", "B", "C", "D", "E"}},
      {"past the end, cut", {4, 10}, {"A", "B", "C", "D"}},
      {"before the start, cut", {-2, 3}, {"B", "C", "D", "E"}},
      {"wholly outside", {5, 3}, {"A", "B", "C", "D", "E"}},
      {"a negative count", {1, -3}, {"A", "B", "C", "D", "E"}},
      {"no overflow", {2147483647, 2147483647}, {"A", "B", "C", "D", "E"}},
  };
  for (const auto& c : cases) {
    auto list = EmptyList();
    for (const char* call : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(list->Append(WithCall(call)));
    list->RemoveSpan(c.span);
    EXPECT_EQ(Calls(*list), c.left) << c.name;
  }
}

TEST(QsoList, IndexesOutsideTheListChangeNothing) {
  auto list = EmptyList();
  for (const char* call : {"A", "B"}) ASSERT_TRUE(list->Append(WithCall(call)));
  for (int i : {-1, 2, 1000, 5000}) {
    EXPECT_EQ(list->At(i), nullptr) << i;
    list->ReplaceAt(i, WithCall("Z"));
    list->RemoveAt(i);
    EXPECT_EQ(Calls(*list), (std::vector<std::string>{"A", "B"})) << i;
  }
  EXPECT_EQ(TextOf(list->records[2].call), "");
}

TEST(QsoList, ReplaceAtOverwritesTheSixFields) {
  auto list = EmptyList();
  ASSERT_TRUE(list->Append(QsoTexts{std::string(19, 'L'), "a", "b", "c", "d", "e"}));
  list->ReplaceAt(0, QsoTexts{"N0CALL", "", "", "", "", std::string(25, 'R')});
  const QsoRecord& r = *list->At(0);
  EXPECT_EQ(TextOf(r.call), "N0CALL");
  EXPECT_EQ(TextOf(r.date), "");
  EXPECT_EQ(TextOf(r.report), std::string(19, 'R'));
  EXPECT_TRUE(FieldIsZeroFilled(r.call));
  EXPECT_EQ(list->Count(), 1);
}

TEST(QsoList, ClearKeepsTheBytesAndResetWipesThem) {
  auto list = EmptyList();
  ASSERT_TRUE(list->Append(WithCall("OLD")));
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(TextOf(list->records[0].call), "OLD");
  ASSERT_TRUE(list->Append(WithCall("NEW")));
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"NEW"}));

  list->Reset();
  EXPECT_EQ(list->Count(), 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(list->records);
  for (std::size_t i = 0; i < sizeof list->records; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

}  // namespace
}  // namespace carteo
