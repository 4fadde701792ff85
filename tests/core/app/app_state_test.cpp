#include "app/app_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"

namespace carteo {
namespace {

const std::vector<std::string> kSavedKeys = {
    "Settings/color0",       "Settings/color1",        "Settings/color2",
    "Settings/color3",       "Settings/color4",        "Settings/color5",
    "Settings/color6",       "Settings/color7",        "Settings/color8",
    "Settings/color9",       "Settings/colora",        "Settings/colorb",
    "Settings/colorc",       "Settings/colord",        "Settings/colore",
    "Settings/colorf",       "Settings/DefaultCall",   "Settings/DefaultAddr1",
    "Settings/DefaultAddr2", "Settings/DefaultAddr3",  "Settings/DefaultAddr4",
    "Settings/DefaultCard",  "Settings/DirectoryADI",  "Settings/DirectoryEQF",
    "Settings/DirectoryTR",  "Settings/DirectoryYPLog"};

struct AppFixture {
  MemoryProfile profile;
  std::unique_ptr<AppState> app = std::make_unique<AppState>(profile);
};

TEST(AppState, AnEmptyProfileGivesTheDefaults) {
  AppFixture f;
  f.app->settings.ReadSettings();
  const AppState& a = *f.app;
  EXPECT_EQ(TextOf(a.settings.DefaultCall), "N0CALL");
  EXPECT_EQ(TextOf(a.settings.DefaultAddr1), "Chris Q Sample");
  EXPECT_EQ(TextOf(a.settings.DefaultAddr2), "123 E. Main St.");
  EXPECT_EQ(TextOf(a.settings.DefaultAddr3), "Normal, IL 12345");
  EXPECT_EQ(TextOf(a.settings.DefaultAddr4), "");
  for (const auto* t : {&a.settings.DefaultCard, &a.settings.DirectoryADI, &a.settings.DirectoryEQF,
                        &a.settings.DirectoryTR, &a.settings.DirectoryYPLog}) {
    EXPECT_EQ(TextOf(*t), "");
  }
  EXPECT_EQ(TextOf(a.settings.cacheFileName), "CarteoSavedQSOCache.bin");
  EXPECT_EQ(a.settings.IsOldLogWIn, 0);
  const COLORREF tints[16] = {0xFFFFFF, 0xE7E7E7, 0xE7E7FF, 0xE7FFE7, 0xFFE7E7, 0xE7FFFF,
                              0xFFE7FF, 0xFFFFE7, 0xFFFFFF, 0xCFCFCF, 0xCFCFFF, 0xCFFFCF,
                              0xFFCFCF, 0xCFFFFF, 0xFFCFFF, 0xFFFFCF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(a.settings.customColors[i], tints[i]) << CustomColorKey(i);
  EXPECT_EQ(TextOf(a.qsoStyle.face), "Times New Roman");
  EXPECT_EQ(a.qsoStyle.size, 12);
  EXPECT_EQ(a.qsoStyle.weight, 400);
  EXPECT_EQ(a.qsoStyle.italic, 0);
  EXPECT_EQ(a.qsoStyle.color, 0u);
  EXPECT_EQ(a.qsos.Count(), 0);
  EXPECT_TRUE(f.profile.writes().empty());
}

TEST(AppState, ReadsStoredValuesAndCutsTextsToTheirMembers) {
  AppFixture f;
  f.profile.WriteString("Settings", "DefaultCall", std::string(30, 'C'));
  f.profile.WriteString("Settings", "DefaultAddr1", std::string(200, 'A'));
  f.profile.WriteString("Settings", "DefaultCard", std::string(300, 'P'));
  f.profile.WriteString("Settings", "DirectoryTR", "/logs/tr");
  f.profile.WriteString("Settings", "DefaultAddr3", "");
  f.profile.WriteInt("Settings", "color3", static_cast<std::int32_t>(0xFF123456u));
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->settings.ReadSettings();
  const AppState& a = *f.app;
  EXPECT_EQ(TextOf(a.settings.DefaultCall), std::string(23, 'C'));
  EXPECT_EQ(TextOf(a.settings.DefaultAddr1), std::string(119, 'A'));
  EXPECT_EQ(TextOf(a.settings.DefaultCard), std::string(255, 'P'));
  EXPECT_EQ(TextOf(a.settings.DirectoryTR), "/logs/tr");
  EXPECT_EQ(TextOf(a.settings.DefaultAddr3), "");
  EXPECT_EQ(a.settings.customColors[3], 0xFF123456u);
  EXPECT_EQ(a.settings.IsOldLogWIn, 1);
}

TEST(AppState, SaveSettingsWritesEveryListedKeyEveryTimeAndNothingElse) {
  AppFixture f;
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->settings.ReadSettings();
  f.app->qsoStyle.size = 20;
  CopyText(f.app->settings.DefaultCall, "DL1XYZ");
  f.app->settings.customColors[15] = 0x123456;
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
  EXPECT_EQ(TextOf(next.app->settings.DefaultCall), "DL1XYZ");
  EXPECT_EQ(next.app->settings.customColors[15], 0x123456u);
  EXPECT_EQ(next.app->qsoStyle.size, 12);
}

TEST(AppState, ResetQsoDisplayRestoresTheQsoFontAndColour) {
  AppFixture f;
  CopyText(f.app->qsoStyle.face, "Arial");
  f.app->qsoStyle.size = 30;
  f.app->qsoStyle.weight = 700;
  f.app->qsoStyle.italic = 1;
  f.app->qsoStyle.color = 0xFF;
  f.app->ResetQsoDisplay();
  EXPECT_EQ(TextOf(f.app->qsoStyle.face), "Times New Roman");
  EXPECT_EQ(f.app->qsoStyle.size, 12);
  EXPECT_EQ(f.app->qsoStyle.weight, 400);
  EXPECT_EQ(f.app->qsoStyle.italic, 0);
  EXPECT_EQ(f.app->qsoStyle.color, 0u);
}

}  // namespace
}  // namespace carteo
