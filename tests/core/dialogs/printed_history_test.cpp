#include "dialogs/printed_history.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

QsoRecord Qso(const char* call, const char* freqMode = "14.025 CW") {
  QsoRecord r{};
  StoreTexts(r, {call, "15-Mar-02", "12:34", freqMode, " ", "599"});
  return r;
}

PrintedQso Printed(const char* when, const char* call) {
  return {when, "Print", Qso(call)};
}

std::vector<std::string> Calls(const QsoList& list) {
  std::vector<std::string> calls;
  for (int i = 0; i < list.Count(); ++i) calls.emplace_back(TextOf(list.At(i)->call));
  return calls;
}

TEST(PrintedHistoryTest, GroupsTheHistoryByDayNewestFirst) {
  const std::vector<PrintedQso> history = {
      Printed("2026-01-03 09:00:01", "C3"), Printed("2026-01-03 08:00:00", "C2"),
      Printed("2026-01-01 23:59:59", "C1"), Printed("2026-01-01 00:00:00", "C0")};
  const std::vector<PrintedDay> days = GroupByDay(history);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].day, "2026-01-03");
  EXPECT_EQ(days[1].day, "2026-01-01");
  ASSERT_EQ(days[0].qsos.size(), 2u);
  EXPECT_EQ(TextOf(days[0].qsos[0].qso.call), "C3");
  EXPECT_EQ(TimeOfDay(days[1].qsos[0]), "23:59:59");
  EXPECT_TRUE(GroupByDay({}).empty());
}

TEST(PrintedHistoryTest, PutBackAppendsInPrintOrderWhatTheListLacks) {
  QsoList list;
  list.Append(TextsOf(Qso("w1aw")));
  PrintedQso named = Printed("2026-01-03 09:00:00", "DL1ABC");
  named.qso.fields.Set(QsoField::kName, "Jörg");
  // Newest first, as the history gives a day.
  const std::vector<PrintedQso> day = {
      Printed("2026-01-03 09:00:00", "K1ABC"), named,
      Printed("2026-01-03 08:00:00", "W1AW"),   // on the list, its call in other letters
      Printed("2026-01-03 07:00:00", "K1ABC"),  // printed twice that day
      Printed("2026-01-03 06:00:00", "9A1A")};
  const PutBackCount count = PutBack(list, day);
  EXPECT_EQ(Calls(list), (std::vector<std::string>{"w1aw", "9A1A", "K1ABC", "DL1ABC"}));
  EXPECT_EQ(list.At(3)->fields.Get(QsoField::kName), "Jörg");
  EXPECT_EQ(count.added, 3);
  EXPECT_EQ(count.alreadyListed, 2);
  EXPECT_EQ(count.noRoom, 0);
}

TEST(PrintedHistoryTest, PutBackStopsWhenTheListIsFull) {
  auto list = std::make_unique<QsoList>();
  for (int i = 1; i < QsoList::kCapacity; ++i) list->Append(TextsOf(Qso("X", "")));
  const std::vector<PrintedQso> day = {Printed("2026-01-03 09:00:00", "B"),
                                       Printed("2026-01-03 08:00:00", "A")};
  const PutBackCount count = PutBack(*list, day);
  EXPECT_EQ(list->Count(), QsoList::kCapacity);
  EXPECT_EQ(TextOf(list->At(QsoList::kCapacity - 1)->call), "A");
  EXPECT_EQ(count.added, 1);
  EXPECT_EQ(count.noRoom, 1);
}

TEST(PrintedHistoryTest, PutBackMessageTellsWhatHappened) {
  const struct {
    PutBackCount count;
    const char* message;
  } cases[] = {
      {{3, 0, 0}, "3 QSOs put back on the list."},
      {{1, 1, 0}, "1 QSO put back on the list. 1 QSO was on the list already."},
      {{0, 2, 4},
       "0 QSOs put back on the list. 2 QSOs were on the list already. 4 QSOs found no room: the "
       "list holds 1000 QSOs."},
  };
  for (const auto& c : cases) EXPECT_EQ(PutBackMessage(c.count), c.message);
}

TEST(PrintedHistoryTest, PutBackDayChangesTheStoredList) {
  testing::TempDir dir;
  auto view = std::make_unique<QsoList>();
  QsoStore store(*view, dir.Path("CarteoSavedQSOCache.bin"));
  const std::array<QsoRecord, 2> printed = {Qso("W1AW"), Qso("K1ABC")};
  ASSERT_TRUE(store.RecordPrinted(printed, PrintWay::kPdf, "2026-01-03 09:00:00").ok);
  const std::vector<PrintedDay> days = GroupByDay(store.History());
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].qsos[0].how, PrintWayName(PrintWay::kPdf));

  const PutBackResult result = PutBackDay(store, days[0].qsos);
  ASSERT_TRUE(result.store.ok) << result.store.error;
  EXPECT_TRUE(result.store.changed);
  EXPECT_EQ(result.count.added, 2);
  EXPECT_EQ(Calls(*view), (std::vector<std::string>{"W1AW", "K1ABC"}));
}

}  // namespace
}  // namespace carteo
