#include "render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace carteo {
namespace {

// Cell height 16, so every character measures 8 units.
const FontSpec kFont = {"Arial", 16, 400, false, kFamilyRoman};

struct Placed {
  int x, y;
  std::string text;
  friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> Draw(std::string_view text, TextBox box, TextFormat format) {
  RecordingSurface s;
  s.SetFont(kFont);
  DrawTextInBox(s, kFont, text, box, format);
  std::vector<Placed> out;
  for (const DrawnCall& c : s.Of(DrawnCall::kText)) out.push_back({c.a, c.b, c.text});
  return out;
}

TEST(TextLayout, SingleLineIsCentredBothWays) {
  struct Case {
    const char* name;
    const char* text;
    TextBox box;
    std::vector<Placed> want;
  } cases[] = {
      // 64 units of text in an 80-unit cell 40 high: 8 in from the left, 12 down from the top.
      {"fits", "Date (Z)", {235, -315, 315, -275}, {{243, -287, "Date (Z)"}}},
      // An odd surplus is halved toward zero.
      {"odd room", "UTC", {315, -315, 376, -275}, {{333, -287, "UTC"}}},
      // Wider than its cell: it starts left of the cell and runs past both edges.
      {"too wide", "Freq/2XMode", {0, 0, 40, 40}, {{-24, 28, "Freq/2XMode"}}},
      // A cell lower than the font: the text stands out above and below.
      {"low cell", "AB", {0, 0, 16, 10}, {{0, 13, "AB"}}},
      // Line feeds don't break a single line.
      {"line feed", "Pwr\nOut", {0, 0, 100, 40}, {{22, 28, "Pwr\nOut"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.text, c.box, TextFormat::kSingleLine), c.want) << c.name;
  }
}

TEST(TextLayout, WordBreakStacksCentredLinesFromTheTop) {
  struct Case {
    const char* name;
    const char* text;
    TextBox box;
    std::vector<Placed> want;
  } cases[] = {
      {"line feed",
       "Confirming\nQSO with",
       {125, -315, 235, -275},
       {{140, -275, "Confirming"}, {148, -291, "QSO with"}}},
      {"CR LF is one break",
       "Pwr\r\nOut",
       {505, -315, 560, -275},
       {{520, -275, "Pwr"}, {520, -291, "Out"}}},
      {"lone CR breaks", "A\rB", {0, 0, 40, 40}, {{16, 40, "A"}, {16, 24, "B"}}},
      // 40 units take five characters: "ab cd" fits, "ab cd ef" does not.
      {"wraps between words", "ab cd ef gh", {0, 0, 40, 40}, {{0, 40, "ab cd"}, {0, 24, "ef gh"}}},
      {"blanks at the break are dropped",
       "ab   cd",
       {0, 0, 24, 40},
       {{4, 40, "ab"}, {4, 24, "cd"}}},
      {"a long word stands alone and runs past",
       "abcdefgh ij",
       {0, 0, 40, 40},
       {{-12, 40, "abcdefgh"}, {12, 24, "ij"}}},
      // An empty line still takes its height.
      {"empty line keeps its place", "A\n\nB", {0, 0, 40, 40}, {{16, 40, "A"}, {16, 8, "B"}}},
      {"fits on one line", "Report", {560, -315, 625, -275}, {{568, -275, "Report"}}},
      {"empty text", "", {0, 0, 40, 40}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.text, c.box, TextFormat::kWordBreak), c.want) << c.name;
  }
}

TEST(TextLayout, ExtremeBoxesSaturateInsteadOfOverflowing) {
  const TextBox box = {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647};
  const auto single = Draw("AB", box, TextFormat::kSingleLine);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].x, -9);  // (2^32 - 1 - 16) / 2 in from the left edge
  const auto wrapped = Draw("A\nB", {0, 0, 10, 2147483647}, TextFormat::kWordBreak);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[1].y, 2147483647 - 16);
}

}  // namespace
}  // namespace carteo
