#include "dialogs/color_chooser.h"

#include <gtest/gtest.h>

#include "support/fake_controls.h"

namespace carteo {
namespace {

enum class Box { kBackground, kColor, kCount };

TEST(ChooseColor, TakesTheChosenColourAndShowsIt) {
  FakeControls<Box> controls;
  FixedColorChooser chooser(Colour{0x000000FF});
  Colour custom[kCustomColorCount] = {};
  Colour value = Colour{0x00FFF0E0};
  ChooseColor(controls, chooser, custom, Box::kBackground, value);
  EXPECT_EQ(chooser.initials, (std::vector<Colour>{Colour{0x00FFF0E0}}));
  EXPECT_EQ(value, Colour{0x000000FFu});
  EXPECT_EQ(controls.texts[Box::kBackground], "255");
  EXPECT_EQ(controls.invalidated, (std::vector<Box>{Box::kBackground}));
}

TEST(ChooseColor, CancelKeepsTheValueButNotTheCustomColours) {
  FakeControls<Box> controls;
  controls.texts[Box::kColor] = "77";
  FixedColorChooser chooser(std::nullopt, 4);
  Colour custom[kCustomColorCount] = {};
  Colour value = Colour{128};
  ChooseColor(controls, chooser, custom, Box::kColor, value);
  EXPECT_EQ(value, Colour{128u});
  EXPECT_EQ(controls.texts[Box::kColor], "77");
  EXPECT_EQ(custom[4], Colour{0x123456u});
}

TEST(ColorPreview, TypedNumbersNameTheColour) {
  struct Case {
    const char* text;
    Colour color;
  };
  const Case cases[] = {
      {"255", Colour{0x000000FF}},      {"128", Colour{0x00000080}}, {"", Colour{0}},
      {"16711680", Colour{0x00FF0000}}, {"12abc", Colour{12}},       {"abc", Colour{0}},
      {" 65280", Colour{0x0000FF00}},   {"-1", Colour{0xFFFFFFFF}}};
  for (const Case& c : cases) {
    EXPECT_EQ(TypedColor(c.text), c.color) << "text \"" << c.text << "\"";
    EXPECT_EQ(TypedTextColorPreview(c.text), (BoxColors{c.color, std::nullopt})) << c.text;
    EXPECT_EQ(TypedBackgroundPreview(c.text), (BoxColors{std::nullopt, c.color})) << c.text;
  }
}

}  // namespace
}  // namespace carteo
