#include "dialogs/qso_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "support/numbered.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own, where the cache file and the store live.
class QsoCommands : public ::testing::Test {
 protected:
  QsoCommands() {
    store_.AddChangeListener([this] { ++changes_; });
  }

  // Another program writes the cache file: a list of `n` QSOs.
  void WriteCache(int n) {
    auto list = std::make_unique<QsoList>();
    for (int i = 0; i < n; ++i)
      list->Append({"K1ABC", "5-Mar-02", "12:00", "14.025 CW", " ", "599"});
    ASSERT_TRUE(SaveQsoCache(*list, cache_));
  }
  void Hold(std::initializer_list<const char*> calls) {
    ASSERT_TRUE(store_
                    .Change([&](QsoList& list) {
                      list.Clear();
                      for (const char* call : calls) list.Append({call, "", "", "", " ", ""});
                    })
                    .ok);
  }
  // A folder where the cache file should be: the list can't be saved.
  void BlockTheCacheFile() {
    fs::remove(cache_);
    fs::create_directory(cache_);
  }

  MemoryProfile profile_;
  testing::StateParts app_{profile_};
  RecordingMessages messages_;
  testing::TempDir dir_;
  std::string cache_ = dir_.Path(kCacheFileName);
  QsoStore store_{app_.qsos, cache_};
  int changes_ = 0;  // the store's announcements
  // Answers every question with `answer_` and keeps the questions.
  bool answer_ = true;
  std::vector<std::string> questions_;
  AskYesNo ask_ = [this](const std::string& q) {
    questions_.push_back(q);
    return answer_;
  };
};

std::vector<std::string> CallsOf(const QsoList& list) {
  std::vector<std::string> calls;
  for (int i = 0; i < list.Count(); ++i) calls.emplace_back(TextOf(list.At(i)->call));
  return calls;
}

TEST_F(QsoCommands, EditReadsTheListThenRunsTheDialogWhoseChangesAreSaved) {
  WriteCache(2);
  int countInDialog = -1;
  OnQsoEdit(store_, [&] {
    countInDialog = app_.qsos.Count();
    EXPECT_TRUE(store_.Change([](QsoList& list) {
                        list.Append({"W1AW", "", "", "", " ", ""});
                      })
                    .ok);
  });
  EXPECT_EQ(countInDialog, 2);
  EXPECT_EQ(changes_, 2);  // the list read, then the dialog's change
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(fs::file_size(cache_), 4u + 3u * 120u);
}

TEST_F(QsoCommands, AChangeThatCantBeSavedIsShownWithTheReason) {
  Hold({"W1AW"});
  BlockTheCacheFile();
  changes_ = 0;
  const StoreResult result = store_.Change([](QsoList& list) {
    list.Append({"K1ABC", "", "", "", " ", ""});
  });
  EXPECT_FALSE(result.ok);
  ShowNotSaved(messages_, result);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_TRUE(messages_.texts[0].starts_with(std::string(kQsoSaveFailed) + "\nCan't write " +
                                             cache_ + ": "))
      << messages_.texts[0];
  EXPECT_EQ(CallsOf(app_.qsos), std::vector<std::string>{"W1AW"});
  EXPECT_EQ(changes_, 0);
}

TEST_F(QsoCommands, ImportRunsItsDialogWhenTheListCantBeSaved) {
  BlockTheCacheFile();
  bool ran = false;
  OnQsoImport(store_, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(changes_, 0);
}

TEST_F(QsoCommands, ImportSavesTheList) {
  OnQsoImport(store_, [&] {
    store_.Change([](QsoList& list) { list.Append({"W1AW", "", "", "", " ", ""}); });
  });
  EXPECT_EQ(fs::file_size(cache_), 124u);
  EXPECT_EQ(changes_, 1);
}

TEST_F(QsoCommands, ClearDeletesTheCacheWithoutAMessage) {
  WriteCache(3);
  EXPECT_TRUE(OnUpdateQsoClear(store_));
  EXPECT_TRUE(OnQsoClear(store_, messages_, ask_));
  EXPECT_EQ(questions_, std::vector<std::string>{"Remove all 3 QSOs from the list?"});
  EXPECT_EQ(app_.qsos.Count(), 0);
  EXPECT_FALSE(fs::exists(cache_));
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(changes_, 2);  // once when the check read the list, once for Clear
  EXPECT_FALSE(OnUpdateQsoClear(store_));
}

TEST_F(QsoCommands, ClearWithoutAFileWarns) {
  Hold({"W1AW"});
  fs::remove(cache_);
  OnQsoClear(store_, messages_, ask_);
  EXPECT_EQ(app_.qsos.Count(), 0);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], kQsoDeleteFailed);
}

TEST_F(QsoCommands, ClearAnsweredNoKeepsTheListAndTheFile) {
  WriteCache(2);
  store_.Refresh();
  changes_ = 0;
  answer_ = false;
  EXPECT_FALSE(OnQsoClear(store_, messages_, ask_));
  EXPECT_EQ(questions_, std::vector<std::string>{"Remove all 2 QSOs from the list?"});
  EXPECT_EQ(app_.qsos.Count(), 2);
  EXPECT_EQ(fs::file_size(cache_), 4u + 2u * 120u);
  EXPECT_EQ(changes_, 0);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(QsoCommands, ClearOfAnEmptyListAsksNothing) {
  WriteCache(0);
  EXPECT_TRUE(OnQsoClear(store_, messages_, ask_));
  EXPECT_TRUE(questions_.empty());
  EXPECT_FALSE(fs::exists(cache_));
}

TEST_F(QsoCommands, PrintedQsosLeaveTheListWhenTheUserOrASwitchSaysSo) {
  constexpr PrintedQsos kAsk = PrintedQsos::kAsk;
  const struct {
    const char* name;
    QsoSpan printed;
    PrintedQsos choice;
    bool someone;  // whether anyone is there to answer
    bool answer;
    const char* question;  // none when nothing was asked
    std::vector<std::string> left;
  } cases[] = {
      {"all, yes", {0, 5}, kAsk, true, true, "Remove the 5 printed QSOs from the list?", {}},
      {"page 2 of 2-card pages, yes",
       {2, 2},
       kAsk,
       true,
       true,
       "Remove the 2 printed QSOs from the list?",
       {"Q1", "Q2", "Q5"}},
      {"the last page, yes",
       {4, 1},
       kAsk,
       true,
       true,
       "Remove the 1 printed QSOs from the list?",
       {"Q1", "Q2", "Q3", "Q4"}},
      {"all, no",
       {0, 5},
       kAsk,
       true,
       false,
       "Remove the 5 printed QSOs from the list?",
       {"Q1", "Q2", "Q3", "Q4", "Q5"}},
      {"none printed (a label)", {0, 0}, kAsk, true, true, nullptr, {"Q1", "Q2", "Q3", "Q4", "Q5"}},
      {"no one to ask", {0, 5}, kAsk, false, true, nullptr, {"Q1", "Q2", "Q3", "Q4", "Q5"}},
      {"removed without asking",
       {2, 2},
       PrintedQsos::kRemove,
       true,
       false,
       nullptr,
       {"Q1", "Q2", "Q5"}},
      {"removed with no one to ask", {0, 5}, PrintedQsos::kRemove, false, false, nullptr, {}},
      {"kept without asking",
       {0, 5},
       PrintedQsos::kKeep,
       true,
       true,
       nullptr,
       {"Q1", "Q2", "Q3", "Q4", "Q5"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(store_
                    .Change([](QsoList& list) {
                      list.Clear();
                      for (int i = 1; i <= 5; ++i)
                        list.Append({testing::Numbered("Q", i), "", "", "", " ", ""});
                    })
                    .ok);
    questions_.clear();
    changes_ = 0;
    answer_ = c.answer;
    const bool removed =
        OnQsosPrinted(store_, c.printed, messages_, c.choice, c.someone ? ask_ : AskYesNo());
    EXPECT_EQ(removed, c.left.size() < 5) << c.name;
    EXPECT_EQ(questions_,
              c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(CallsOf(app_.qsos), c.left) << c.name;
    EXPECT_EQ(changes_, removed ? 1 : 0) << c.name;
    // The cache file holds the list as it now is.
    auto saved = std::make_unique<QsoList>();
    LoadQsoCacheIfEmpty(*saved, cache_);
    EXPECT_EQ(CallsOf(*saved), c.left) << c.name;
  }
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(QsoCommands, PrintedQsosThatCantBeSavedAreReportedAndStay) {
  Hold({"W1AW"});
  BlockTheCacheFile();
  EXPECT_FALSE(OnQsosPrinted(store_, {0, 1}, messages_, PrintedQsos::kAsk, ask_));
  EXPECT_EQ(app_.qsos.Count(), 1);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_TRUE(messages_.texts[0].starts_with(std::string(kQsoSaveFailed) + "\nCan't write "))
      << messages_.texts[0];
  std::string error;
  EXPECT_FALSE(RemovePrintedQsos(store_, {0, 1}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(app_.qsos.Count(), 1);
}

TEST_F(QsoCommands, EnableCheckReadsWhatAnotherProgramStored) {
  Hold({"W1AW"});
  {
    auto otherList = std::make_unique<QsoList>();
    QsoStore other(*otherList, cache_);
    ASSERT_TRUE(other.Change([](QsoList& list) {
                       list.Append({"K1ABC", "", "", "", " ", ""});
                     })
                    .ok);
  }
  changes_ = 0;
  EXPECT_TRUE(OnUpdateQsoClear(store_));
  EXPECT_EQ(CallsOf(app_.qsos), (std::vector<std::string>{"W1AW", "K1ABC"}));
  EXPECT_EQ(changes_, 1);
}

TEST_F(QsoCommands, EnableCheckWithoutAFileStaysDisabledAndQuiet) {
  EXPECT_FALSE(OnUpdateQsoClear(store_));
  EXPECT_EQ(changes_, 0);
}

AdifExportOptions ExportOptions() {
  AdifExportOptions o;
  o.programVersion = "1.0.0";
  o.now = {2026, 12, 16, 21, 0, 0};
  return o;
}

TEST_F(QsoCommands, AdifExportLoadsTheListAsksAndWrites) {
  WriteCache(2);
  std::string error;
  int countWhenAsked = -1;
  const AdifExportOutcome outcome = OnQsoExportAdif(
      store_,
      [&]() -> std::optional<std::string> {
        countWhenAsked = app_.qsos.Count();
        return dir_.Path("sent.adi");
      },
      ExportOptions, &error);
  EXPECT_EQ(outcome, AdifExportOutcome::kWritten) << error;
  EXPECT_EQ(countWhenAsked, 2);
  EXPECT_EQ(changes_, 1);
  std::ifstream in(dir_.Path("sent.adi"), std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(written, MakeAdifExport(app_.qsos, ExportOptions()).bytes);
}

TEST_F(QsoCommands, AdifExportNamesTheTextsItLeftOut) {
  ASSERT_TRUE(store_
                  .Change([](QsoList& list) {
                    list.Append({"K1ABC", "2026-12-17", "9:05", "14.074 FT4", "50W", "-05"});
                    list.Append({"W1AW", "17-Dec-26", "12:00", "14.025 CW", "80% EFLW", "599"});
                  })
                  .ok);
  std::string error;
  std::vector<AdifLeftOut> leftOut;
  EXPECT_EQ(OnQsoExportAdif(
                store_, [&] { return std::optional<std::string>(dir_.Path("sent.adi")); },
                ExportOptions, &error, &leftOut),
            AdifExportOutcome::kWritten)
      << error;
  ASSERT_EQ(leftOut.size(), 1u);
  EXPECT_EQ(leftOut[0].qso, 1);
  EXPECT_EQ(leftOut[0].what, "power");
  EXPECT_EQ(leftOut[0].text, "80% EFLW");
}

TEST_F(QsoCommands, AdifExportCancelledOrRefused) {
  std::string error;
  bool optionsMade = false;
  const auto options = [&] {
    optionsMade = true;
    return ExportOptions();
  };
  EXPECT_EQ(OnQsoExportAdif(
                store_, [] { return std::optional<std::string>(); }, options, &error),
            AdifExportOutcome::kCancelled);
  EXPECT_FALSE(optionsMade);
  EXPECT_EQ(OnQsoExportAdif(
                store_, [&] { return std::optional<std::string>(dir_.Path("none/x.adi")); },
                options, &error),
            AdifExportOutcome::kFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(changes_, 0);
}

}  // namespace
}  // namespace carteo
