/*
 * Checks the zoom percentages: the sorted list of steps, stepping in and out from any percentage,
 * and the zoom that fits a page into an area, kept within the step range.
 */
#include "render/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace carteo {
namespace {

TEST(Zoom, StepsRunFrom25To400Through100) {
  const auto steps = ZoomSteps();
  EXPECT_EQ(steps.front(), 25);
  EXPECT_EQ(steps.back(), 400);
  EXPECT_NE(std::find(steps.begin(), steps.end(), kZoomActualSize), steps.end());
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

// A percentage between steps goes in to the step above and out to the step below, so 90 gives 100
// and 75. A percentage outside 25..400 is pulled to the nearest end.
TEST(Zoom, InAndOutGoToTheNextStep) {
  struct Case {
    int percent, in, out;
  } const cases[] = {
      {100, 125, 75},  {25, 33, 25},  {400, 400, 300}, {10, 25, 25},
      {900, 400, 400}, {90, 100, 75}, {126, 150, 125},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomIn(c.percent), c.in) << c.percent;
    EXPECT_EQ(ZoomOut(c.percent), c.out) << c.percent;
  }
}

// The result is the smaller of the width and height ratios, rounded down: 1099*100/1100 is 99.9,
// so 99. An empty area gives the smallest step, and an empty page gives 100.
TEST(Zoom, FitPageIsTheLargestSizeThatFits) {
  struct Case {
    const char* name;
    int pageW, pageH, areaW, areaH, percent;
  } const cases[] = {
      {"the height decides", 850, 1100, 1000, 550, 50},
      {"the width decides", 850, 1100, 425, 5000, 50},
      {"rounded down", 850, 1100, 850, 1099, 99},
      {"larger than the page", 850, 1100, 1700, 2200, 200},
      {"at most the largest step", 850, 1100, 10000, 10000, 400},
      {"at least the smallest step", 850, 1100, 10, 10, 25},
      {"no area", 850, 1100, 0, -5, 25},
      {"no page", 0, 0, 500, 500, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPageZoom(c.pageW, c.pageH, c.areaW, c.areaH), c.percent) << c.name;
  }
}

}  // namespace
}  // namespace carteo
