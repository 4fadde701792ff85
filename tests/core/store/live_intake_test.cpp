/*
 * Exercises the intake of live QSOs into the shared store. Each Apply takes a batch of add,
 * replace and remove updates, holds QSOs the list already has and drops what a full list can't
 * take. It also saves through the store and reports counts for the batch, while Totals adds them
 * up across batches. The fixture builds a list, a store over that list and its cache file, and an
 * intake over that store, so reading the cache file back shows what was saved. Other views,
 * programs and processes change the same store meanwhile, and the intake is checked against what
 * they leave.
 */
#include "store/live_intake.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "formats/adif_importer.h"
#include "formats/qso_cache.h"
#include "formats/wsjtx_message.h"
#include "model/settings.h"
#include "support/import_test_support.h"
#include "support/numbered.h"
#include "support/temp_dir.h"
#include "support/wsjtx_datagram.h"

namespace carteo {
namespace {

using testing::Records;
using Kind = LiveUpdate::Kind;

class LiveIntakeTest : public ::testing::Test {
 protected:
  LiveOutcome Apply(std::vector<LiveUpdate> updates) { return intake_.Apply(updates); }
  // Loads the cache file into a fresh, empty list, so what comes back is exactly what the file
  // holds and not the fixture's list.
  std::vector<std::string> CacheFile() const {
    auto saved = std::make_unique<QsoList>();
    LoadQsoCacheIfEmpty(*saved, cache_);
    return Records(*saved);
  }
  // A change that the user, or another program, makes meanwhile.
  void Edit(const std::function<void(QsoList&)>& edit) { ASSERT_TRUE(store_.Change(edit).ok); }

  // The members are built in the order declared: the path needs dir_, the store needs the list and
  // the path, and the intake needs the store.
  testing::TempDir dir_;
  std::string cache_ = dir_.Path(kCacheFileName);
  std::unique_ptr<QsoList> list_ = std::make_unique<QsoList>();
  QsoStore store_{*list_, cache_};
  LiveIntake intake_{store_};
};

// Every QSO made here shares its date, time, frequency/mode and blank power, so only the call and
// the report set QSOs apart.
LiveQso Qso(const char* call, const char* report = "599") {
  return {call, "15-Mar-24", "12:34", "14.025 CW", " ", report, {}};
}

TEST_F(LiveIntakeTest, AppendsAfterTheCacheFileLeavingOutTheContactsHeld) {
  auto saved = std::make_unique<QsoList>();
  saved->Append(Qso("K1ABC").Texts());
  ASSERT_TRUE(SaveQsoCache(*saved, cache_));

  // The first update differs from the saved K1ABC only in the call's case and the report, yet it
  // is held. The second W1AW is held because the first was taken earlier in the same batch.
  const LiveOutcome out = Apply({{Kind::kAdd, "", Qso("k1abc", "579")},
                                 {Kind::kAdd, "", Qso("W1AW")},
                                 {Kind::kAdd, "", Qso("W1AW")}});
  EXPECT_EQ(out.taken, 1);
  EXPECT_EQ(out.held, 2);
  // K1ABC comes first: the list was empty before, so the store read the cache file before the
  // batch was applied.
  EXPECT_EQ(Records(*list_), (std::vector<std::string>{"K1ABC|15-Mar-24|12:34|14.025 CW| |599",
                                                       "W1AW|15-Mar-24|12:34|14.025 CW| |599"}));
  // takenQsos holds only what this batch added, in the form it was stored.
  ASSERT_EQ(out.takenQsos.size(), 1u);
  EXPECT_EQ(testing::RecordLine(out.takenQsos[0]), "W1AW|15-Mar-24|12:34|14.025 CW| |599");
  EXPECT_TRUE(out.saved.ok);
  EXPECT_EQ(CacheFile(), Records(*list_));
  EXPECT_EQ(intake_.Totals().taken, 1);
  EXPECT_EQ(intake_.Totals().held, 2);
}

TEST_F(LiveIntakeTest, AFullListDropsTheRest) {
  // Fill the list to one short of capacity, so the first add fits and the second finds no room.
  Edit([](QsoList& list) {
    for (int i = 0; i < QsoList::kCapacity - 1; ++i) {
      list.Append({testing::Numbered("OLD", i), "", "", "", "", ""});
    }
  });
  const LiveOutcome out = Apply({{Kind::kAdd, "", Qso("K1ABC")}, {Kind::kAdd, "", Qso("W1AW")}});
  EXPECT_EQ(out.taken, 1);
  EXPECT_EQ(out.dropped, 1);
  EXPECT_EQ(list_->Count(), QsoList::kCapacity);
  EXPECT_EQ(CacheFile().size(), static_cast<std::size_t>(QsoList::kCapacity));
  // Which QSO was dropped, for the line that names it.
  ASSERT_EQ(out.droppedQsos.size(), 1u);
  EXPECT_EQ(testing::RecordLine(out.droppedQsos[0]), "W1AW|15-Mar-24|12:34|14.025 CW| |599");
  // A further add to the full list is dropped too, and the totals count across calls: 1 from the
  // earlier batch plus 1.
  EXPECT_EQ(Apply({{Kind::kAdd, "", Qso("N0CALL")}}).dropped, 1);
  EXPECT_EQ(intake_.Totals().dropped, 2);
}

TEST_F(LiveIntakeTest, QsosTheListHoldsNeedNoChangeOfTheStore) {
  Apply({{Kind::kAdd, "", Qso("K1ABC")}, {Kind::kAdd, "", Qso("W1AW")}});
  // Another program holds the store's write lock: a change would wait for it, and give up.
  sqlite3* other = nullptr;
  // BEGIN IMMEDIATE on a second connection takes the database's write lock, so any write by the
  // intake would have to wait for it.
  ASSERT_EQ(sqlite3_open(StorePathFor(cache_).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // All three updates are duplicates, K1ABC differing only in case and report. The intake decides
  // them from the list alone and writes nothing, which is why saved.ok holds while the lock
  // stands.
  const LiveOutcome out = Apply({{Kind::kAdd, "", Qso("k1abc", "579")},
                                 {Kind::kAdd, "", Qso("W1AW")},
                                 {Kind::kAdd, "", Qso("W1AW")}});
  // The lock is released straight after the batch, so nothing that follows waits on it.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(out.saved.ok) << out.saved.error;
  EXPECT_EQ(out.held, 3);
  EXPECT_EQ(out.taken, 0);
  EXPECT_EQ(intake_.Totals().held, 3);
  EXPECT_EQ(list_->Count(), 2);
}

TEST_F(LiveIntakeTest, AQsoAnotherProgramRemovedIsTakenAgain) {
  Apply({{Kind::kAdd, "", Qso("K1ABC")}});
  {
    // The window, printing and removing the QSO, in a store of its own.
    auto list = std::make_unique<QsoList>();
    // A second store over the same cache file clears the list, which leaves the intake's own list
    // out of date.
    QsoStore window(*list, cache_);
    ASSERT_TRUE(window.Change([](QsoList& l) { l.Clear(); }).ok);
  }
  // The intake checks against the store's current list rather than its earlier view, so K1ABC is
  // taken again and the file holds it once.
  EXPECT_EQ(Apply({{Kind::kAdd, "", Qso("K1ABC")}}).taken, 1);
  EXPECT_EQ(CacheFile(), std::vector<std::string>{"K1ABC|15-Mar-24|12:34|14.025 CW| |599"});
}

TEST_F(LiveIntakeTest, AnIdEditsAndRemovesItsQsoWhileItIsInTheList) {
  Apply({{Kind::kAdd, "", Qso("DL1XYZ")}, {Kind::kAdd, "a1", Qso("K1ABC")}});
  Edit([](QsoList& list) { list.SortByCall(); });  // the QSO is found where it is now
  LiveOutcome out = Apply({{Kind::kReplace, "a1", Qso("K1ABC", "559")}});
  EXPECT_EQ(out.replaced, 1);
  EXPECT_EQ(Records(*list_), (std::vector<std::string>{"DL1XYZ|15-Mar-24|12:34|14.025 CW| |599",
                                                       "K1ABC|15-Mar-24|12:34|14.025 CW| |559"}));
  // Sent again under its ID, a QSO replaces itself instead of adding a second.
  out = Apply({{Kind::kAdd, "a1", Qso("K1ABC", "579")}});
  // An add under an ID already known replaces that QSO, so the count stays 2.
  EXPECT_EQ(out.replaced, 1);
  EXPECT_EQ(list_->Count(), 2);
  // The second remove finds the ID's QSO already gone and counts nothing.
  out = Apply({{Kind::kRemove, "a1", {}}, {Kind::kRemove, "a1", {}}});
  EXPECT_EQ(out.removed, 1);
  EXPECT_EQ(Records(*list_), std::vector<std::string>{"DL1XYZ|15-Mar-24|12:34|14.025 CW| |599"});
  EXPECT_EQ(CacheFile(), Records(*list_));
}

TEST_F(LiveIntakeTest, AnIdWhoseQsoIsGoneOrUnknownChangesNothing) {
  Apply({{Kind::kAdd, "a1", Qso("K1ABC")}, {Kind::kAdd, "a2", Qso("W1AW")}});
  // The user puts a new report on a1's QSO, and from then on a1 no longer reaches it.
  Edit([](QsoList& list) { list.ReplaceAt(0, Qso("K1ABC", "339").Texts()); });  // by the user
  // Neither a1's updates nor those under an ID never seen change anything, and a replace under an
  // unknown ID doesn't add a QSO either.
  const LiveOutcome out = Apply({{Kind::kReplace, "a1", Qso("K1ABC", "559")},
                                 {Kind::kRemove, "a1", {}},
                                 {Kind::kReplace, "never", Qso("N0CALL")},
                                 {Kind::kRemove, "never", {}}});
  EXPECT_EQ(out.replaced + out.removed + out.taken, 0);
  EXPECT_EQ(Records(*list_), (std::vector<std::string>{"K1ABC|15-Mar-24|12:34|14.025 CW| |339",
                                                       "W1AW|15-Mar-24|12:34|14.025 CW| |599"}));
}

TEST_F(LiveIntakeTest, LiveQsosWhileLogsAreImportedInAnotherProcessAreAllKept) {
  // A child process adds 100 live QSOs while this process imports 5 logs of 54 QSOs each, and all
  // 370 must end up in both the store and the cache file.
  constexpr int kLive = 100, kLogs = 5, kPerLog = 54;
  // Stdio buffers are flushed before forking, so output buffered so far isn't written twice, once
  // by each process.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The listener: its own view and its own connection to the store.
    auto list = std::make_unique<QsoList>();
    QsoStore store(*list, cache_);
    LiveIntake intake(store);
    int failed = 0;
    for (int i = 0; i < kLive; ++i) {
      const std::vector<LiveUpdate> one{
          {Kind::kAdd, "", Qso(testing::Numbered("LIVE", i).c_str())}};
      // A failed save is counted rather than asserted, because a gtest failure in the child
      // wouldn't reach the parent. _exit hands back only the exit code and skips the child's test
      // teardown.
      if (!intake.Apply(one).saved.ok) ++failed;
      ::usleep(1000);
    }
    ::_exit(failed == 0 ? 0 : 1);
  }
  for (int log = 0; log < kLogs; ++log) {
    // The CALL length in each record is written from the call's own size, so calls of different
    // lengths parse.
    std::string adif = "<EOH>\n";
    for (int i = 0; i < kPerLog; ++i) {
      const std::string call = testing::Numbered("L", log, "Q", i);
      adif += testing::Numbered("<CALL:", static_cast<long long>(call.size()), ">", call,
                                "<QSO_DATE:8>20261217<TIME_ON:4>1200<MODE:3>FT8<EOR>\n");
    }
    MemoryReader bytes(adif);
    ImportTextSource source(bytes);
    RecordingProgress progress;
    ImportFilter any;
    // Each log is imported as one store change, interleaved with the child's live adds.
    Edit([&](QsoList& list) { AdifImporter(any).Read(source, list, progress); });
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The parent's view last changed with its own imports, so Refresh reads the child's QSOs in too.
  store_.Refresh();
  EXPECT_EQ(list_->Count(), kLive + kLogs * kPerLog);
  EXPECT_EQ(CacheFile(), Records(*list_));
}

// What WSJT-X writes to its log file for the QSO it announced.
constexpr char kWsjtxLogFile[] =
    "WSJT-X ADIF Export<eoh>\n"
    "<call:5>K1ABC <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 "
    "<qso_date:8>20240315 <time_on:6>123429 <qso_date_off:8>20240315 <time_off:6>123500 "
    "<band:3>20m <freq:9>14.074000 <station_callsign:4>W1AW <my_gridsquare:4>FN31 "
    "<tx_pwr:3>100 <comment:3>tnx <name:3>Bob <eor>\n";

// For both kinds of datagram that announce a logged QSO, the QSO taken live matches the one in the
// logger's own ADIF file, so importing that file afterwards skips it as already held.
TEST_F(LiveIntakeTest, TheLoggersFileImportedLaterAddsNothing) {
  for (const std::string& datagram :
       {testing::LoggedAdifDatagram(), testing::QsoLoggedDatagram()}) {
    // Each round starts from an empty list, so its one skip comes only from the QSO taken live in
    // that round.
    Edit([](QsoList& list) { list.Clear(); });
    WsjtxMessage m;
    ASSERT_EQ(DecodeWsjtxMessage(datagram, m), LiveRefusal::kNone);
    ASSERT_EQ(Apply({{Kind::kAdd, "", m.qsos.at(0)}}).taken, 1);
    MemoryReader bytes(kWsjtxLogFile);
    ImportTextSource source(bytes);
    RecordingProgress progress;
    ImportReport report;
    Edit(
        [&](QsoList& list) { report = AdifImporter(ImportFilter{}).Read(source, list, progress); });
    EXPECT_EQ(report.appended, 0) << m.type;
    EXPECT_EQ(report.skipped, 1) << m.type;
  }
}

}  // namespace
}  // namespace carteo
