/*
 * Tests the QSO store, which backs a program's list with a SQLite database beside the cache file
 * and mirrors the list's six texts into that file. Each Program holds its own list and store over
 * one folder and stands for a separate program. Change reads what others wrote before applying its
 * edit, and Refresh brings a view up to date. The tests cover programs and processes writing one
 * folder, cache files written by another program, edits that change nothing, failed writes and the
 * print history.
 */
#include "store/qso_store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "formats/qso_cache.h"
#include "support/numbered.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::TempDir;

struct Folder {
  TempDir dir;
  // The store keeps its database, CarteoQSOs.sqlite, in the same folder as this cache file.
  std::string cache = dir.Path("CarteoSavedQSOCache.bin");
};

// A program's view of the folder: its own list and its own connection to the store.
struct Program {
  // view is declared before store, so the list exists when the store is built over it.
  explicit Program(const std::string& cache)
      : view(std::make_unique<QsoList>()), store(*view, cache) {}
  std::unique_ptr<QsoList> view;
  QsoStore store;
};

StoreResult Add(QsoStore& store, const std::string& call, QsoFields fields = {}) {
  return store.Change([&](QsoList& list) {
    // Every QSO added here shares its date, time, frequency/mode, power and report, so only the
    // call and the extra fields differ.
    list.Append({call, "1-Jan-26", "12:00", "14.074 FT8", " ", "-10"}, fields);
  });
}

std::vector<std::string> Calls(const QsoList& list) {
  std::vector<std::string> calls;
  for (int i = 0; i < list.Count(); ++i) calls.emplace_back(TextOf(list.At(i)->call));
  return calls;
}

TEST(QsoStore, KeepsEveryFieldAndMirrorsTheSixTextsInTheCacheFile) {
  Folder f;
  QsoFields fields;
  fields.Set(QsoField::kName, "Zoë");
  fields.Set(QsoField::kTxPwr, "50W");
  {
    // The program is closed at the end of this block, before the files are checked.
    Program a(f.cache);
    const StoreResult r = Add(a.store, "DL1AA", fields);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(Calls(*a.view), std::vector<std::string>{"DL1AA"});
  }
  EXPECT_TRUE(std::filesystem::exists(f.dir.Path("CarteoQSOs.sqlite")));
  QsoList fromFile;
  LoadQsoCacheIfEmpty(fromFile, f.cache);
  ASSERT_EQ(fromFile.Count(), 1);
  EXPECT_EQ(TextOf(fromFile.At(0)->freqMode), "14.074 FT8");

  // A second program reads the extra fields back from the database, although the cache file
  // doesn't carry them.
  Program b(f.cache);
  EXPECT_TRUE(b.store.Refresh());
  ASSERT_EQ(b.view->Count(), 1);
  EXPECT_EQ(b.view->At(0)->fields, fields);
}

TEST(QsoStore, TwoProgramsChangingOneFolderLoseNothingAndBringNothingBack) {
  Folder f;
  Program a(f.cache), b(f.cache);
  ASSERT_TRUE(Add(a.store, "A1").ok);
  ASSERT_TRUE(Add(b.store, "B1").ok);  // b never read the list before
  ASSERT_TRUE(Add(a.store, "A2").ok);
  // a's view shows B1 between its own two QSOs, so each change reads what the other program added
  // before adding its own.
  EXPECT_EQ(Calls(*a.view), (std::vector<std::string>{"A1", "B1", "A2"}));

  // A clear by one, then a QSO taken by the other: the cleared QSOs stay away.
  const StoreResult cleared = a.store.Change([](QsoList& l) { l.Clear(); }, CacheMirror::kDelete);
  ASSERT_TRUE(cleared.ok);
  EXPECT_TRUE(cleared.cacheDeleted);
  // b's view still held A1, B1 and A2, yet after b's next change only B2 remains, so the clear
  // isn't undone from an out-of-date view.
  ASSERT_TRUE(Add(b.store, "B2").ok);
  EXPECT_EQ(Calls(*b.view), std::vector<std::string>{"B2"});
  EXPECT_TRUE(a.store.Refresh());
  EXPECT_EQ(Calls(*a.view), std::vector<std::string>{"B2"});
}

TEST(QsoStore, TwoProcessesAddingAtOnceKeepEveryQso) {
  Folder f;
  constexpr int kEach = 500;
  std::vector<pid_t> children;
  // Two child processes each add 500 numbered QSOs at the same time, each through its own store.
  for (const char* prefix : {"A", "B"}) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Program p(f.cache);
      int failed = 0;
      for (int i = 0; i < kEach; ++i) {
        const StoreResult r = Add(p.store, testing::Numbered(prefix, i));
        if (!r.ok) {
          ++failed;
          // The error goes to stderr because the child reports back only through its exit code.
          std::fprintf(stderr, "%s\n", r.error.c_str());
        }
      }
      ::_exit(failed == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Program reader(f.cache);
  reader.store.Refresh();
  const std::vector<std::string> calls = Calls(*reader.view);
  // All 1000 calls are there once each, and the cache file lists them in the same order as the
  // store.
  EXPECT_EQ(std::set<std::string>(calls.begin(), calls.end()).size(), 2u * kEach);
  QsoList fromFile;
  LoadQsoCacheIfEmpty(fromFile, f.cache);
  EXPECT_EQ(Calls(fromFile), calls);
}

TEST(QsoStore, ACacheFileWrittenByAnotherProgramReplacesTheListAndKeepsMatchingFields) {
  Folder f;
  Program a(f.cache);
  QsoFields name;
  name.Set(QsoField::kName, "Ann");
  ASSERT_TRUE(Add(a.store, "K1AA", name).ok);
  ASSERT_TRUE(Add(a.store, "K2BB").ok);

  // An earlier version drops K2BB and adds W3CC, rewriting the whole file.
  QsoList older;
  older.Append({"W3CC", "2-Jan-26", "13:00", "7.074 FT8", " ", "-5"});
  // K1AA is copied with its texts only, so its name can come back only from the store's database.
  older.Append(TextsOf(*a.view->At(0)));
  ASSERT_TRUE(SaveQsoCache(older, f.cache));

  Program b(f.cache);
  // The file differs from what the store last wrote, so its list replaces the stored one: K2BB is
  // gone, and K1AA matches by its texts and keeps its name.
  EXPECT_TRUE(b.store.Refresh());
  EXPECT_EQ(Calls(*b.view), (std::vector<std::string>{"W3CC", "K1AA"}));
  EXPECT_EQ(b.view->At(1)->fields.Get(QsoField::kName), "Ann");
  // The program that wrote before sees the same at its next read or change.
  ASSERT_TRUE(Add(a.store, "N4DD").ok);
  EXPECT_EQ(Calls(*a.view), (std::vector<std::string>{"W3CC", "K1AA", "N4DD"}));
}

TEST(QsoStore, AFolderWithOnlyAnEarlierCacheFileGivesItsList) {
  Folder f;
  QsoList older;
  older.Append({"G4ABC", "3-Jan-26", "14:00", "3.573 FT8", " ", "-1"});
  ASSERT_TRUE(SaveQsoCache(older, f.cache));
  // No database exists yet, so Refresh takes the list from the cache file.
  Program p(f.cache);
  EXPECT_TRUE(p.store.Refresh());
  EXPECT_EQ(Calls(*p.view), std::vector<std::string>{"G4ABC"});
}

TEST(QsoStore, AChangeThatChangesNothingWritesNothing) {
  Folder f;
  Program p(f.cache);
  ASSERT_TRUE(Add(p.store, "DL1AA").ok);
  // The cache file's time and the size of the database's write-ahead log show afterwards whether
  // anything was written.
  const auto stamp = std::filesystem::last_write_time(f.cache);
  const auto walSize = std::filesystem::file_size(f.dir.Path("CarteoQSOs.sqlite-wal"));
  int calls = 0;
  p.store.AddChangeListener([&] { ++calls; });
  // An edit that leaves the list as it was reports changed as false and calls no listener, while a
  // real change calls it once.
  const StoreResult r = p.store.Change([](QsoList&) {});
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(std::filesystem::last_write_time(f.cache), stamp);
  EXPECT_EQ(std::filesystem::file_size(f.dir.Path("CarteoQSOs.sqlite-wal")), walSize);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(Add(p.store, "DL2BB").ok);
  EXPECT_EQ(calls, 1);
}

class QsoStoreFault : public ::testing::TestWithParam<testing::WriteFault> {};

// A first change is made with no fault, then a second under the given write fault. The second
// lambda returns an empty string when every check held, or else the first check that failed.
TEST_P(QsoStoreFault, AChangeThatCantBeSavedSaysSoAndKeepsTheStoredList) {
  Folder f;
  const std::string outcome = testing::RunUnderWriteFault(
      GetParam(), f.dir.Path(""),
      [&] {
        Program p(f.cache);
        Add(p.store, "OLD");
      },
      [&]() -> std::string {
        Program p(f.cache);
        const StoreResult r = Add(p.store, "NEW");
        if (r.ok) return "the change was reported as saved";
        if (r.error.find("Can't write ") != 0) return "no file named: " + r.error;
        // The failed change has to be reported, leave the view without NEW, and leave OLD alone in
        // the store as a fresh program reads it.
        if (Calls(*p.view) == std::vector<std::string>{"OLD", "NEW"}) return "the view shows NEW";
        Program after(f.cache);
        after.store.Refresh();
        if (Calls(*after.view) != std::vector<std::string>{"OLD"}) return "OLD is not kept alone";
        return {};
      });
  testing::ExpectEveryCheckHeld(outcome);
}

// One instance runs for each fault in kWriteFaults, named after that fault.
INSTANTIATE_TEST_SUITE_P(Faults, QsoStoreFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

TEST(QsoStore, ThePrintHistoryListsNewestFirstByDay) {
  Folder f;
  Program p(f.cache);
  QsoList printed;
  printed.Append({"DL1AA", "1-Jan-26", "12:00", "14.074 FT8", " ", "-10"});
  printed.Append({"DL2BB", "1-Jan-26", "12:05", "14.074 FT8", " ", "-12"});
  // Each call records one QSO, given as a pointer and count into the list's records, with how and
  // when it was printed.
  ASSERT_TRUE(
      p.store.RecordPrinted({printed.records, 1}, PrintWay::kPdf, "2026-12-16 20:00:00").ok);
  ASSERT_TRUE(
      p.store.RecordPrinted({printed.records + 1, 1}, PrintWay::kPrint, "2026-12-17 09:30:00").ok);
  // Without a day, History lists every print newest first, so the QSO printed on the 17th leads.
  const std::vector<PrintedQso> all = p.store.History();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(TextOf(all[0].qso.call), "DL2BB");
  EXPECT_EQ(all[0].how, "print");
  // With a day, History keeps only what was printed on that date.
  const std::vector<PrintedQso> day = p.store.History("2026-12-16");
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].how, "PDF");
  // PrintedKeys tells whether a QSO was ever printed.
  EXPECT_TRUE(p.store.PrintedKeys().Contains(printed.records[0]));
}

}  // namespace
}  // namespace carteo
