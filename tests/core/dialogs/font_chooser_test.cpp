/*
 * Checks the font arithmetic and the font-choosing steps of a dialog's font group. Point sizes
 * convert to heights and back, with separate rounding for the call font, and extreme 32-bit input
 * stays in range. ChooserPointSize and ChooserWeight turn a stored height and weight into what the
 * chooser shows. ChooseFont and ChooseCallFont send a FontRequest to a FixedFontChooser, which
 * records it and answers with a fixed choice or a cancel; the result then goes into FontValues and
 * into the face, size and colour boxes. ExchangeFont and the FontValues copies carry these values
 * between the boxes, the dialog and a TextStyle.
 */
#include "dialogs/font_chooser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/fixed_text.h"
#include "support/fake_controls.h"

namespace carteo {
namespace {

// The font group of a made-up dialog.
enum class Box { kFace, kSize, kColor, kColorButton, kChooseFont, kCount };
// The font group's box ids for the Box enum above; every ChooseFont and ExchangeFont call below
// reaches the fake controls through it.
constexpr FontFields<Box> kBoxes = kFontFieldsOf<Box>;

TEST(FontArithmetic, SizesBecomeHeightsAndBack) {
  struct Case {
    std::int32_t size, height, call;
  };
  // Each case is size, height, call-font height. Size 12 becomes 17 for normal text but 16 for the
  // call font, and 120 becomes 167 and 166, while 14 gives 19 for both. The two roundings
  // therefore differ only on some sizes, and negative sizes give negative heights.
  const Case toHeight[] = {{12, 17, 16}, {120, 167, 166}, {14, 19, 19}, {0, 0, 0}, {-12, -16, -16}};
  for (const Case& c : toHeight) {
    EXPECT_EQ(FontHeightForSize(c.size), c.height) << "size " << c.size;
    EXPECT_EQ(CallFontHeightForSize(c.size), c.call) << "call size " << c.size;
  }
  struct Back {
    std::int32_t height, size, call;
  };
  // Going back, negative heights give positive sizes: -16 and -17 both give 11 for normal text,
  // but -17 gives 12 for the call font. Height 166 gives 120 normally and 119 for the call font,
  // and height 1 gives size 1 but call size 0.
  const Back toSize[] = {{17, 12, 12},  {-16, 11, 11}, {167, 120, 120}, {166, 120, 119},
                         {-17, 11, 12}, {0, 0, 0},     {1, 1, 0}};
  for (const Back& c : toSize) {
    EXPECT_EQ(FontSizeForHeight(c.height), c.size) << "height " << c.height;
    EXPECT_EQ(CallFontSizeForHeight(c.height), c.call) << "call height " << c.height;
  }
}

TEST(FontArithmetic, ExtremeSizesStayWithin32Bits) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // The largest and smallest 32-bit sizes come back unchanged as heights instead of overflowing,
  // and the most negative height still gives a positive size.
  EXPECT_EQ(FontHeightForSize(kMax), kMax);
  EXPECT_EQ(FontHeightForSize(kMin), kMin);
  EXPECT_EQ(CallFontHeightForSize(kMax), kMax);
  EXPECT_GT(FontSizeForHeight(kMin), 0);
  EXPECT_GT(CallFontSizeForHeight(kMin), 0);
}

TEST(FontArithmetic, TheChooserGivesBackTheSizeItWasShown) {
  // The chooser shows whole points; picking the size it shows must not drift.
  for (std::int32_t size = 1; size <= 512; ++size) {
    const auto points = ChooserPointSize(FontHeightForSize(size));
    ASSERT_TRUE(points);
    const std::int32_t shown = static_cast<std::int32_t>(std::lround(*points));
    EXPECT_EQ(shown, size) << "size " << size;
    EXPECT_EQ(FontSizeForHeight(HeightForChooserPoints(shown)), size) << "size " << size;
  }
  // A zero height gives the chooser no point size; height -100 shows as 72 points.
  EXPECT_EQ(ChooserPointSize(0), std::nullopt);
  EXPECT_DOUBLE_EQ(*ChooserPointSize(-100), 72.0);
}

TEST(FontArithmetic, ChooserWeights) {
  // Weights at or below zero show as 400, the weights 400 to 800 pass unchanged, and 5000 shows as
  // 1000.
  const std::pair<std::int32_t, int> cases[] = {{0, 400},   {-5, 400},  {400, 400},
                                                {700, 700}, {800, 800}, {5000, 1000}};
  for (const auto& [weight, chooser] : cases) EXPECT_EQ(ChooserWeight(weight), chooser) << weight;
}

FontValues Arial12() {
  // Colour 0x80 shows in the colour box as its decimal value, 128.
  return FontValues{"Arial", 12, Colour{0x00000080}, 400, 0};
}

TEST(ChooseFont, TakesTheChoiceAndShowsIt) {
  FakeControls<Box> controls;
  // The fixed answer is Courier New at height -16, bold and italic, colour 0xFF0000, with no shown
  // face.
  FixedFontChooser chooser(FontChoice{"Courier New", -16, true, true, Colour{0x00FF0000}, {}});
  FontValues font = Arial12();
  ChooseFont(controls, chooser, kBoxes, font);

  ASSERT_EQ(chooser.requests.size(), 1u);
  const FontRequest& asked = chooser.requests[0];
  // Size 12 is sent as height 17, together with the current face, weight, italic and colour.
  EXPECT_EQ(asked.height, 17);
  EXPECT_EQ(asked.face, "Arial");
  EXPECT_EQ(asked.weight, 400);
  EXPECT_EQ(asked.italic, 0);
  EXPECT_EQ(asked.color, Colour{0x00000080u});

  EXPECT_EQ(font.face, "Courier New");
  // Height -16 comes back as size 11, and the bold and italic flags become weight 700 and italic
  // 1. The colour box shows 0xFF0000 in decimal, 16711680.
  EXPECT_EQ(font.size, 11);
  EXPECT_EQ(font.color, Colour{0x00FF0000u});
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.italic, 1);
  EXPECT_EQ(controls.texts[Box::kFace], "Courier New");
  EXPECT_EQ(controls.texts[Box::kSize], "11");
  EXPECT_EQ(controls.texts[Box::kColor], "16711680");
  // The three boxes are rewritten and invalidated in face, size, colour order.
  EXPECT_EQ(controls.invalidated, (std::vector<Box>{Box::kFace, Box::kSize, Box::kColor}));
}

TEST(ChooseFont, PlainChoiceClearsBoldAndItalic) {
  FakeControls<Box> controls;
  FixedFontChooser chooser(FontChoice{"Arial", 17, false, false, Colour{0}, {}});
  FontValues font{"Arial", 12, Colour{0}, 900, 5};
  ChooseFont(controls, chooser, kBoxes, font);
  // The request carries the stored weight 900 and italic 5 as they are, while a plain choice
  // resets them to 400 and 0; height 17 gives size 12 back.
  EXPECT_EQ(chooser.requests[0].weight, 900);
  EXPECT_EQ(chooser.requests[0].italic, 5);
  EXPECT_EQ(font.weight, 400);
  EXPECT_EQ(font.italic, 0);
  EXPECT_EQ(font.size, 12);
}

TEST(ChooseFont, CancelChangesNothing) {
  FakeControls<Box> controls;
  FixedFontChooser chooser(std::nullopt);
  FontValues font = Arial12();
  ChooseFont(controls, chooser, kBoxes, font);
  EXPECT_EQ(font.face, "Arial");
  EXPECT_EQ(font.size, 12);
  // A cancelled chooser leaves the values and every box untouched.
  EXPECT_TRUE(controls.texts.empty());
  EXPECT_TRUE(controls.invalidated.empty());
}

TEST(ChooseCallFont, HandsOverNoWeightOrItalicAndKeepsNone) {
  FakeControls<Box> controls;
  FixedFontChooser chooser(FontChoice{"Arial Black", 166, true, true, Colour{0x00008000}, {}});
  FontValues font{"Courier New", 120, Colour{0x00000080}, 555, 3};
  ChooseCallFont(controls, chooser, kBoxes, font);
  const FontRequest& asked = chooser.requests[0];
  // The call font's size 120 is sent as its own height 166, with weight and italic zero, and 166
  // comes back as 119, not 120. The stored weight 555 and italic 3 are kept whatever the choice
  // says, and colour 0x8000 shows as 32768.
  EXPECT_EQ(asked.height, 166);
  EXPECT_EQ(asked.weight, 0);
  EXPECT_EQ(asked.italic, 0);
  EXPECT_EQ(font.face, "Arial Black");
  EXPECT_EQ(font.size, 119);
  EXPECT_EQ(font.color, Colour{0x00008000u});
  EXPECT_EQ(font.weight, 555);
  EXPECT_EQ(font.italic, 3);
  EXPECT_EQ(controls.texts[Box::kSize], "119");
  EXPECT_EQ(controls.texts[Box::kColor], "32768");
}

TEST(ChooseFont, FaceChangesOnlyWhenAnotherIsPicked) {
  struct Case {
    const char* face;
    const char* shown;
    const char* chosen;
    const char* kept;
  };
  // Each case is current face, face the chooser showed, face picked and face kept. When the pick
  // equals a shown face that differs from the current one, the current face is kept. An empty
  // shown face means any pick is taken, and an empty current face stays empty when the pick is
  // only what was shown.
  const Case cases[] = {
      {"Courier New", "Sans Serif", "Sans Serif", "Courier New"},  // substituted, left alone
      {"Courier New", "Sans Serif", "DejaVu Serif", "DejaVu Serif"},
      {"Arial", "Arial", "Arial", "Arial"},
      {"Arial", "", "Courier New", "Courier New"},  // the chooser does not say what it showed
      {"", "Sans Serif", "Sans Serif", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenFace(c.face, FontChoice{c.chosen, 17, false, false, Colour{0}, c.shown}),
              c.kept)
        << c.face << " / " << c.chosen;
  }
}

TEST(ChooseCallFont, OkWithoutAnotherFaceKeepsTheTemplateFace) {
  FakeControls<Box> controls;
  // The chooser showed Sans Serif in place of Courier New and OK was pressed on it, so the face
  // box keeps Courier New.
  FixedFontChooser chooser(
      FontChoice{"Sans Serif", 166, false, false, Colour{0x00000080}, "Sans Serif"});
  FontValues font{"Courier New", 120, Colour{0x00000080}, 400, 0};
  ChooseCallFont(controls, chooser, kBoxes, font);
  EXPECT_EQ(font.face, "Courier New");
  EXPECT_EQ(controls.texts[Box::kFace], "Courier New");
}

TEST(ExchangeFont, FaceIsLimitedTo119) {
  FakeControls<Box> controls;
  FontValues font = Arial12();
  DataExchange<Box> load(controls, false);
  ExchangeFont(load, kBoxes, font);
  // Loading sets a 119-character limit on the face box and shows size and colour as decimal text;
  // saving 120 characters is then refused with that limit in its message.
  EXPECT_EQ(controls.limits[Box::kFace], 119);
  EXPECT_EQ(controls.texts[Box::kSize], "12");
  EXPECT_EQ(controls.texts[Box::kColor], "128");
  controls.texts[Box::kFace] = std::string(120, 'F');
  DataExchange<Box> save(controls, true);
  ExchangeFont(save, kBoxes, font);
  ASSERT_TRUE(save.refusal());
  EXPECT_EQ(save.refusal()->message, "Please enter no more than 119 characters.");
}

TEST(FontValues, CopyBetweenStyleAndDialog) {
  const TextStyle style{"Times New Roman", 14, Colour{0x00800000}, 700, 1};
  FontValues values = FontValuesFrom(style);
  EXPECT_EQ(values.face, "Times New Roman");
  EXPECT_EQ(values.size, 14);
  EXPECT_EQ(values.weight, 700);
  values.face = std::string(200, 'x');  // never past the field
  TextStyle back;
  // CopyFontValues cuts the 200-character face to the 119 characters the style's face field holds,
  // and copies colour and italic across unchanged.
  CopyFontValues(values, back);
  EXPECT_EQ(back.face.view().size(), 119u);
  EXPECT_EQ(back.color, Colour{0x00800000u});
  EXPECT_EQ(back.italic, 1);
}

}  // namespace
}  // namespace carteo
