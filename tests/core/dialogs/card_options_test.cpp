#include "dialogs/card_options_form.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "support/fake_controls.h"

namespace carteo {
namespace {

using D = CardOptionsForm;

struct CardOptions {
  CardOptions() { doc.OnNewDocument(); }
  void Open() {
    dlg.CopyFrom(doc);
    LoadControls(dlg, controls);
  }
  MemoryProfile profile;
  Settings settings{profile};
  RecordingMessages messages;
  CardDocument doc{settings, messages};
  D dlg;
  FakeControls<D::Field> controls;
};

TEST(CardOptions, OpensWithTheCardsColourAndWallpaper) {
  CardOptions f;
  f.doc.card.m_wallpaperPath = "/pics/qth.bmp";
  f.Open();
  EXPECT_EQ(f.controls.texts[D::Field::kColor], std::to_string(0x00FFF0E0));
  EXPECT_EQ(f.controls.texts[D::Field::kWallpaper], "/pics/qth.bmp");
  EXPECT_EQ(f.controls.limits[D::Field::kWallpaper], 239);
  EXPECT_FALSE(f.controls.checks[D::Field::kDefault]);
}

TEST(CardOptions, DefaultStartupBoxNeedsAPathThatFitsTheSetting) {
  struct Case {
    std::string path;
    bool enabled;
  };
  const Case cases[] = {{"", false},
                        {"/home/op/cards/mine.qsl", true},
                        {std::string(255, 'p'), true},
                        {std::string(256, 'p'), false}};
  for (const Case& c : cases) {
    CardOptions f;
    f.doc.SetPathName(c.path);
    f.Open();
    EXPECT_EQ(f.controls.IsEnabled(D::Field::kDefault), c.enabled)
        << c.path.size() << " characters";
    EXPECT_FALSE(f.controls.checks[D::Field::kDefault]);
    EXPECT_EQ(f.dlg.m_pathName, c.path);
  }
}

TEST(CardOptions, WallpaperButtonTakesTheChosenFileOrNone) {
  struct Case {
    std::optional<std::string> chosen;
    const char* caption;
  };
  const Case cases[] = {{"/pics/new.bmp", "/pics/new.bmp"}, {std::nullopt, "none"}};
  for (const Case& c : cases) {
    CardOptions f;
    f.doc.card.m_wallpaperPath = "/pics/old.bmp";
    f.Open();
    FixedFileChooser chooser(c.chosen);
    f.dlg.OnWallpaper(f.controls, chooser);
    EXPECT_EQ(f.controls.texts[D::Field::kWallpaper], c.caption);
  }
}

TEST(CardOptions, ClearShowsNone) {
  CardOptions f;
  f.doc.card.m_wallpaperPath = "/pics/old.bmp";
  f.Open();
  f.dlg.OnClear(f.controls);
  EXPECT_EQ(f.controls.texts[D::Field::kWallpaper], "none");
  ASSERT_FALSE(SaveControls(f.dlg, f.controls));
  EXPECT_EQ(f.dlg.m_wallpaper, "none");
}

TEST(CardOptions, BackgroundColourChooserStartsFromTheValueNotTheTypedText) {
  CardOptions f;
  f.Open();
  f.controls.texts[D::Field::kColor] = "255";
  FixedColorChooser chooser(Colour{0x00FFFFFF});
  f.dlg.OnBackgroundColor(f.controls, chooser, f.settings.customColors);
  EXPECT_EQ(chooser.initials, (std::vector<Colour>{Colour{0x00FFF0E0}}));
  EXPECT_EQ(f.controls.texts[D::Field::kColor], "16777215");
}

TEST(CardOptions, OkReadsColourWallpaperAndBox) {
  CardOptions f;
  f.doc.SetPathName("/cards/a.qsl");
  f.Open();
  f.controls.texts[D::Field::kColor] = " 255 ";
  f.controls.texts[D::Field::kWallpaper] = "/pics/x.bmp";
  f.controls.checks[D::Field::kDefault] = true;
  ASSERT_FALSE(SaveControls(f.dlg, f.controls));
  EXPECT_EQ(f.dlg.m_cardColor, Colour{255u});
  EXPECT_EQ(f.dlg.m_wallpaper, "/pics/x.bmp");
  EXPECT_EQ(f.dlg.m_makeDefault, 1);
}

TEST(CardOptions, OkIsRefusedForABadColourOrALongPath) {
  struct Case {
    D::Field box;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {D::Field::kColor, "", "Please enter an integer."},
      {D::Field::kColor, "red", "Please enter an integer."},
      {D::Field::kWallpaper, std::string(240, 'w'), "Please enter no more than 239 characters."}};
  for (const Case& c : cases) {
    CardOptions f;
    f.Open();
    f.controls.texts[c.box] = c.text;
    const auto refusal = SaveControls(f.dlg, f.controls);
    ASSERT_TRUE(refusal) << c.text;
    EXPECT_EQ(refusal->field, c.box);
    EXPECT_EQ(refusal->message, c.message);
  }
}

}  // namespace
}  // namespace carteo
