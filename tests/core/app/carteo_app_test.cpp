#include "app/carteo_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/memory_profile.h"
#include "util/fixed_text.h"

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
  std::unique_ptr<CCarteoApp> app = std::make_unique<CCarteoApp>(profile);
};

TEST(CCarteoApp, AnEmptyProfileGivesTheDefaults) {
  AppFixture f;
  f.app->ReadSettings();
  const CCarteoApp& a = *f.app;
  EXPECT_EQ(TextOf(a.DefaultCall), "N0CALL");
  EXPECT_EQ(TextOf(a.DefaultAddr1), "Chris Q Sample");
  EXPECT_EQ(TextOf(a.DefaultAddr2), "123 E. Main St.");
  EXPECT_EQ(TextOf(a.DefaultAddr3), "Normal, IL 12345");
  EXPECT_EQ(TextOf(a.DefaultAddr4), "");
  for (const auto* t :
       {&a.DefaultCard, &a.DirectoryADI, &a.DirectoryEQF, &a.DirectoryTR, &a.DirectoryYPLog}) {
    EXPECT_EQ(TextOf(*t), "");
  }
  EXPECT_EQ(TextOf(a.cacheFileName), "CarteoSavedQSOCache.bin");
  EXPECT_EQ(a.IsOldLogWIn, 0);
  const COLORREF tints[16] = {0xFFFFFF, 0xE7E7E7, 0xE7E7FF, 0xE7FFE7, 0xFFE7E7, 0xE7FFFF,
                              0xFFE7FF, 0xFFFFE7, 0xFFFFFF, 0xCFCFCF, 0xCFCFFF, 0xCFFFCF,
                              0xFFCFCF, 0xCFFFFF, 0xFFCFFF, 0xFFFFCF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(a.customColors[i], tints[i]) << CustomColorKey(i);
  EXPECT_EQ(TextOf(a.qsoFontFace), "Times New Roman");
  EXPECT_EQ(a.qsoFontSize, 12);
  EXPECT_EQ(a.qsoFontWeight, 400);
  EXPECT_EQ(a.qsoFontItalic, 0);
  EXPECT_EQ(a.qsoTextColor, 0u);
  EXPECT_EQ(a.qsos.Count(), 0);
  EXPECT_TRUE(f.profile.writes().empty());
}

TEST(CCarteoApp, ReadsStoredValuesAndCutsTextsToTheirMembers) {
  AppFixture f;
  f.profile.WriteString("Settings", "DefaultCall", std::string(30, 'C'));
  f.profile.WriteString("Settings", "DefaultAddr1", std::string(200, 'A'));
  f.profile.WriteString("Settings", "DefaultCard", std::string(300, 'P'));
  f.profile.WriteString("Settings", "DirectoryTR", "/logs/tr");
  f.profile.WriteString("Settings", "DefaultAddr3", "");
  f.profile.WriteInt("Settings", "color3", static_cast<std::int32_t>(0xFF123456u));
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->ReadSettings();
  const CCarteoApp& a = *f.app;
  EXPECT_EQ(TextOf(a.DefaultCall), std::string(23, 'C'));
  EXPECT_EQ(TextOf(a.DefaultAddr1), std::string(119, 'A'));
  EXPECT_EQ(TextOf(a.DefaultCard), std::string(255, 'P'));
  EXPECT_EQ(TextOf(a.DirectoryTR), "/logs/tr");
  EXPECT_EQ(TextOf(a.DefaultAddr3), "");
  EXPECT_EQ(a.customColors[3], 0xFF123456u);
  EXPECT_EQ(a.IsOldLogWIn, 1);
}

TEST(CCarteoApp, SaveSettingsWritesEveryListedKeyEveryTimeAndNothingElse) {
  AppFixture f;
  f.profile.WriteInt("Settings", "IsOldLogWIn", 1);
  f.app->ReadSettings();
  f.app->qsoFontSize = 20;
  CopyText(f.app->DefaultCall, "DL1XYZ");
  f.app->customColors[15] = 0x123456;
  for (int round = 0; round < 2; ++round) {
    f.profile.ClearLog();
    f.app->SaveSettings();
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
  next.app->ReadSettings();
  EXPECT_EQ(TextOf(next.app->DefaultCall), "DL1XYZ");
  EXPECT_EQ(next.app->customColors[15], 0x123456u);
  EXPECT_EQ(next.app->qsoFontSize, 12);
}

TEST(CCarteoApp, ResetQsoDisplayRestoresTheQsoFontAndColour) {
  AppFixture f;
  CopyText(f.app->qsoFontFace, "Arial");
  f.app->qsoFontSize = 30;
  f.app->qsoFontWeight = 700;
  f.app->qsoFontItalic = 1;
  f.app->qsoTextColor = 0xFF;
  f.app->ResetQsoDisplay();
  EXPECT_EQ(TextOf(f.app->qsoFontFace), "Times New Roman");
  EXPECT_EQ(f.app->qsoFontSize, 12);
  EXPECT_EQ(f.app->qsoFontWeight, 400);
  EXPECT_EQ(f.app->qsoFontItalic, 0);
  EXPECT_EQ(f.app->qsoTextColor, 0u);
}

}  // namespace
}  // namespace carteo
