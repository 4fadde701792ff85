#include "dialogs/qso_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "support/numbered.h"
#include "support/state_parts.h"

namespace carteo {
namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own, where the cache file lives.
class QsoCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("carteo_qso_commands_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  void WriteCache(int n) {
    QsoList list;
    for (int i = 0; i < n; ++i)
      list.Append({"K1ABC", "5-Mar-02", "12:00", "14.025 CW", " ", "599"});
    ASSERT_TRUE(SaveQsoCache(list, kCacheFileName));
  }

  MemoryProfile profile_;
  testing::StateParts app_{profile_};
  RecordingMessages messages_;
  struct CountingRepaint : RepaintPort {
    void RepaintActiveView() override { ++count; }
    int count = 0;
  } repaint_;
  int& repaints_ = repaint_.count;
  fs::path dir_, old_;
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

TEST_F(QsoCommands, EditLoadsRunsRepaintsAndSaves) {
  WriteCache(2);
  int countInDialog = -1;
  OnQsoEdit(
      app_.qsos, app_.settings,
      [&] {
        countInDialog = app_.qsos.Count();
        app_.qsos.Append({"W1AW", "", "", "", " ", ""});
      },
      repaint_, messages_);
  EXPECT_EQ(countInDialog, 2);
  EXPECT_EQ(repaints_, 1);
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(fs::file_size(kCacheFileName), 4u + 3u * 120u);
}

TEST_F(QsoCommands, EditReportsAFailedSave) {
  fs::create_directory(kCacheFileName);  // a folder where the file should be: can't be written
  OnQsoEdit(
      app_.qsos, app_.settings, [] {}, repaint_, messages_);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], kQsoSaveFailed);
}

TEST_F(QsoCommands, ImportIsSilentAboutAFailedSave) {
  fs::create_directory(kCacheFileName);
  bool ran = false;
  OnQsoImport(
      app_.qsos, app_.settings, [&] { ran = true; }, repaint_);
  EXPECT_TRUE(ran);
  EXPECT_EQ(repaints_, 1);
}

TEST_F(QsoCommands, ImportSavesTheList) {
  OnQsoImport(
      app_.qsos, app_.settings,
      [&] {
        app_.qsos.Append({"W1AW", "", "", "", " ", ""});
      },
      repaint_);
  EXPECT_EQ(fs::file_size(kCacheFileName), 124u);
}

TEST_F(QsoCommands, ClearDeletesTheCacheWithoutAMessage) {
  WriteCache(3);
  EXPECT_TRUE(OnUpdateQsoClear(app_.qsos, app_.settings, repaint_));
  EXPECT_TRUE(OnQsoClear(app_.qsos, app_.settings, repaint_, messages_, ask_));
  EXPECT_EQ(questions_, std::vector<std::string>{"Remove all 3 QSOs from the list?"});
  EXPECT_EQ(app_.qsos.Count(), 0);
  EXPECT_FALSE(fs::exists(kCacheFileName));
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(repaints_, 2);  // once when the check loaded the list, once for Clear
  EXPECT_FALSE(OnUpdateQsoClear(app_.qsos, app_.settings, repaint_));
}

TEST_F(QsoCommands, ClearWithoutAFileWarns) {
  app_.qsos.Append({"W1AW", "", "", "", " ", ""});
  OnQsoClear(app_.qsos, app_.settings, repaint_, messages_, ask_);
  EXPECT_EQ(app_.qsos.Count(), 0);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], kQsoDeleteFailed);
}

TEST_F(QsoCommands, ClearAnsweredNoKeepsTheListAndTheFile) {
  WriteCache(2);
  LoadQsoCacheIfEmpty(app_.qsos, kCacheFileName);
  answer_ = false;
  EXPECT_FALSE(OnQsoClear(app_.qsos, app_.settings, repaint_, messages_, ask_));
  EXPECT_EQ(questions_, std::vector<std::string>{"Remove all 2 QSOs from the list?"});
  EXPECT_EQ(app_.qsos.Count(), 2);
  EXPECT_EQ(fs::file_size(kCacheFileName), 4u + 2u * 120u);
  EXPECT_EQ(repaints_, 0);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(QsoCommands, ClearOfAnEmptyListAsksNothing) {
  WriteCache(0);
  EXPECT_TRUE(OnQsoClear(app_.qsos, app_.settings, repaint_, messages_, ask_));
  EXPECT_TRUE(questions_.empty());
  EXPECT_FALSE(fs::exists(kCacheFileName));
}

TEST_F(QsoCommands, PrintedQsosLeaveTheListOnlyWhenTheUserSaysYes) {
  const struct {
    const char* name;
    QsoSpan printed;
    bool answer;
    const char* question;  // none when nothing was printed
    std::vector<std::string> left;
  } cases[] = {
      {"all, yes", {0, 5}, true, "Remove the 5 printed QSOs from the list?", {}},
      {"page 2 of 2-card pages, yes",
       {2, 2},
       true,
       "Remove the 2 printed QSOs from the list?",
       {"Q1", "Q2", "Q5"}},
      {"the last page, yes",
       {4, 1},
       true,
       "Remove the 1 printed QSOs from the list?",
       {"Q1", "Q2", "Q3", "Q4"}},
      {"all, no",
       {0, 5},
       false,
       "Remove the 5 printed QSOs from the list?",
       {"Q1", "Q2", "Q3", "Q4", "Q5"}},
      {"none printed (a label)", {0, 0}, true, nullptr, {"Q1", "Q2", "Q3", "Q4", "Q5"}},
  };
  for (const auto& c : cases) {
    app_.qsos.Reset();
    for (int i = 1; i <= 5; ++i) app_.qsos.Append({testing::Numbered("Q", i), "", "", "", " ", ""});
    ASSERT_TRUE(SaveQsoCache(app_.qsos, kCacheFileName));
    questions_.clear();
    repaints_ = 0;
    answer_ = c.answer;
    const bool removed =
        OnQsosPrinted(app_.qsos, app_.settings, c.printed, repaint_, messages_, ask_);
    EXPECT_EQ(removed, c.question != nullptr && c.answer) << c.name;
    EXPECT_EQ(questions_,
              c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(CallsOf(app_.qsos), c.left) << c.name;
    EXPECT_EQ(repaints_, removed ? 1 : 0) << c.name;
    // The cache file holds the list as it now is.
    QsoList saved;
    LoadQsoCacheIfEmpty(saved, kCacheFileName);
    EXPECT_EQ(CallsOf(saved), c.left) << c.name;
  }
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(QsoCommands, PrintedQsosThatCantBeSavedAreReported) {
  app_.qsos.Append({"W1AW", "", "", "", " ", ""});
  fs::create_directory(kCacheFileName);
  EXPECT_TRUE(OnQsosPrinted(app_.qsos, app_.settings, {0, 1}, repaint_, messages_, ask_));
  EXPECT_EQ(app_.qsos.Count(), 0);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{std::string(kQsoSaveFailed)});
  std::string error;
  app_.qsos.Append({"W1AW", "", "", "", " ", ""});
  EXPECT_FALSE(RemovePrintedQsos(app_.qsos, app_.settings, {0, 1}, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(QsoCommands, EnableCheckLoadsOnlyAnEmptyList) {
  WriteCache(3);
  app_.qsos.Append({"W1AW", "", "", "", " ", ""});
  EXPECT_TRUE(OnUpdateQsoClear(app_.qsos, app_.settings, repaint_));
  EXPECT_EQ(app_.qsos.Count(), 1);
  EXPECT_EQ(repaints_, 0);
}

TEST_F(QsoCommands, EnableCheckWithoutAFileStaysDisabledAndQuiet) {
  EXPECT_FALSE(OnUpdateQsoClear(app_.qsos, app_.settings, repaint_));
  EXPECT_EQ(repaints_, 0);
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
      app_.qsos, app_.settings, repaint_,
      [&]() -> std::optional<std::string> {
        countWhenAsked = app_.qsos.Count();
        return (dir_ / "sent.adi").string();
      },
      ExportOptions, &error);
  EXPECT_EQ(outcome, AdifExportOutcome::kWritten) << error;
  EXPECT_EQ(countWhenAsked, 2);
  EXPECT_EQ(repaints_, 1);
  std::ifstream in(dir_ / "sent.adi", std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(written, AdifExportBytes(app_.qsos, ExportOptions()));
}

TEST_F(QsoCommands, AdifExportCancelledOrRefused) {
  std::string error;
  bool optionsMade = false;
  const auto options = [&] {
    optionsMade = true;
    return ExportOptions();
  };
  EXPECT_EQ(OnQsoExportAdif(
                app_.qsos, app_.settings, repaint_, [] { return std::optional<std::string>(); },
                options, &error),
            AdifExportOutcome::kCancelled);
  EXPECT_FALSE(optionsMade);
  EXPECT_EQ(OnQsoExportAdif(
                app_.qsos, app_.settings, repaint_,
                [&] { return std::optional<std::string>((dir_ / "none" / "x.adi").string()); },
                options, &error),
            AdifExportOutcome::kFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(repaints_, 0);
}

}  // namespace
}  // namespace carteo
