#include "dialogs/qso_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/memory_profile.h"
#include "formats/qso_cache.h"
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
};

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
  OnQsoClear(app_.qsos, app_.settings, repaint_, messages_);
  EXPECT_EQ(app_.qsos.Count(), 0);
  EXPECT_FALSE(fs::exists(kCacheFileName));
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(repaints_, 2);  // once when the check loaded the list, once for Clear
  EXPECT_FALSE(OnUpdateQsoClear(app_.qsos, app_.settings, repaint_));
}

TEST_F(QsoCommands, ClearWithoutAFileWarns) {
  app_.qsos.Append({"W1AW", "", "", "", " ", ""});
  OnQsoClear(app_.qsos, app_.settings, repaint_, messages_);
  EXPECT_EQ(app_.qsos.Count(), 0);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], kQsoDeleteFailed);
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
