#include "app/app_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"

namespace carteo {
namespace {

const std::vector<std::string> kSavedKeys = {
    "Settings/color0",       "Settings/color1",         "Settings/color2",
    "Settings/color3",       "Settings/color4",         "Settings/color5",
    "Settings/color6",       "Settings/color7",         "Settings/color8",
    "Settings/color9",       "Settings/colora",         "Settings/colorb",
    "Settings/colorc",       "Settings/colord",         "Settings/colore",
    "Settings/colorf",       "Settings/DefaultCall",    "Settings/DefaultAddr1",
    "Settings/DefaultAddr2", "Settings/DefaultAddr3",   "Settings/DefaultAddr4",
    "Settings/DefaultCard",  "Settings/DirectoryADI",   "Settings/DirectoryEQF",
    "Settings/DirectoryTR",  "Settings/DirectoryYPLog", "Settings/Country File"};

struct AppFixture {
  MemoryProfile profile;
  std::unique_ptr<AppState> app = std::make_unique<AppState>(profile);
};

// A first start reads a profile that holds nothing: every setting keeps the value the program was
// built with (the reader's defaults and the members' agree), and reading writes nothing.
TEST(AppState, AnEmptyProfileKeepsTheBuiltInValuesAndIsNotWritten) {
  AppFixture read, builtIn;
  read.app->settings.ReadSettings();
  EXPECT_TRUE(read.profile.writes().empty());
  read.app->settings.SaveSettings();
  builtIn.app->settings.SaveSettings();
  for (const std::string& path : kSavedKeys) {
    const std::string key = path.substr(path.find('/') + 1);
    const MemoryProfile::Value* a = read.profile.Find(kSettingsSection, key);
    const MemoryProfile::Value* b = builtIn.profile.Find(kSettingsSection, key);
    ASSERT_TRUE(a != nullptr && b != nullptr) << key;
    EXPECT_EQ(*a, *b) << key;
  }
  EXPECT_EQ(read.app->settings.cacheFileName.view(), kCacheFileName);
}

TEST(AppState, ReadsStoredValuesAndCutsTextsToTheirMembers) {
  AppFixture f;
  f.profile.WriteString("Settings", "DefaultCall", std::string(30, 'C'));
  f.profile.WriteString("Settings", "DefaultAddr1", std::string(200, 'A'));
  f.profile.WriteString("Settings", "DefaultCard", std::string(300, 'P'));
  f.profile.WriteString("Settings", "DirectoryTR", "/logs/tr");
  f.profile.WriteString("Settings", "Country File", "/opt/contest/cty.dat");
  f.profile.WriteString("Settings", "DefaultAddr3", "");
  f.profile.WriteInt("Settings", "color3", static_cast<std::int32_t>(0xFF123456u));
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->settings.ReadSettings();
  const AppState& a = *f.app;
  EXPECT_EQ(a.settings.DefaultCall.view(), std::string(23, 'C'));
  EXPECT_EQ(a.settings.DefaultAddr1.view(), std::string(119, 'A'));
  EXPECT_EQ(a.settings.DefaultCard.view(), std::string(255, 'P'));
  EXPECT_EQ(a.settings.DirectoryTR.view(), "/logs/tr");
  EXPECT_EQ(a.settings.CountryFile.view(), "/opt/contest/cty.dat");
  EXPECT_EQ(a.settings.DefaultAddr3.view(), "");
  EXPECT_EQ(a.settings.customColors[3], Colour{0xFF123456u});
  EXPECT_EQ(a.settings.IsOldLogWIn, 1);
}

TEST(AppState, SaveSettingsWritesEveryListedKeyEveryTimeAndNothingElse) {
  AppFixture f;
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->settings.ReadSettings();
  f.app->qsoStyle.size = 20;
  f.app->settings.DefaultCall = "DL1XYZ";
  f.app->settings.customColors[15] = Colour{0x123456};
  for (int round = 0; round < 2; ++round) {
    f.profile.ClearLog();
    f.app->settings.SaveSettings();
    EXPECT_EQ(f.profile.writes(), kSavedKeys) << "round " << round;
    EXPECT_EQ(f.profile.barStates(), std::vector<std::string>{"Tools"}) << "round " << round;
  }
  const auto* call = f.profile.Find("Settings", "DefaultCall");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(std::get<std::string>(*call), "DL1XYZ");
  const auto* colour = f.profile.Find("Settings", "colorf");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(*colour), 0x123456);
  // Never written, so the value from outside survives.
  const auto* oldLog = f.profile.Find("Settings", "IsOldLogWIn");
  ASSERT_NE(oldLog, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(*oldLog), 1);

  // The next start reads back what was saved and the QSO font's defaults.
  AppFixture next;
  next.profile = f.profile;
  next.app->settings.ReadSettings();
  EXPECT_EQ(next.app->settings.DefaultCall.view(), "DL1XYZ");
  EXPECT_EQ(next.app->settings.customColors[15], Colour{0x123456u});
  EXPECT_EQ(next.app->qsoStyle.size, 12);
}

TEST(AppState, ResetQsoDisplayRestoresTheQsoFontAndColour) {
  AppFixture f;
  f.app->qsoStyle.face = "Arial";
  f.app->qsoStyle.size = 30;
  f.app->qsoStyle.weight = 700;
  f.app->qsoStyle.italic = 1;
  f.app->qsoStyle.color = Colour{0xFF};
  f.app->ResetQsoDisplay();
  EXPECT_EQ(f.app->qsoStyle.face.view(), "Times New Roman");
  EXPECT_EQ(f.app->qsoStyle.size, 12);
  EXPECT_EQ(f.app->qsoStyle.weight, 400);
  EXPECT_EQ(f.app->qsoStyle.italic, 0);
  EXPECT_EQ(f.app->qsoStyle.color, Colour{0u});
}

// The list that the last run saved is there at start, before any window or printer is at work.
TEST(AppState, TheSavedListIsLoadedAtStart) {
  namespace fs = std::filesystem;
  const fs::path old = fs::current_path();
  const fs::path dir =
      fs::temp_directory_path() / ("carteo_app_state_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  fs::current_path(dir);
  AppFixture f;
  f.app->qsos.Append({"STALE", "", "", "", " ", ""});
  f.app->LoadQsosAtStart();
  EXPECT_EQ(f.app->qsos.Count(), 0) << "no cache file: an empty list";
  EXPECT_EQ(TextOf(f.app->qsos.records[0].call), "");

  QsoList saved;
  for (const char* call : {"K1ABC", "DL2XYZ", "JA1AA"}) saved.Append({call, "", "", "", " ", ""});
  ASSERT_TRUE(SaveQsoCache(saved, kCacheFileName));
  AppFixture next;
  next.app->settings.ReadSettings();
  next.app->LoadQsosAtStart();
  ASSERT_EQ(next.app->qsos.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextOf(next.app->qsos.At(i)->call), TextOf(saved.At(i)->call)) << i;
  }
  fs::current_path(old);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace carteo
