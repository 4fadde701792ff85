/*
 * Checks where document windows are placed. CascadeFrameRect places window index out of count
 * inside the area, stepping down and right by a fixed step for each window. NewFrameRect places a
 * new window and must agree with the cascade for the newest one. It also checks the main frame's
 * title built from the active window's title.
 */
#include "app/frame_layout.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

// Offset added on both axes for each step of the cascade.
constexpr int kStep = 24;

// Traced from the rows: window 2 sits at 2 x 24 = 48. Over an 800 x 600 area, a cascade of 2 trims
// the size by one step to 776 x 576, and a cascade of 4 trims it by three steps to 728 x 528. The
// size never goes below 400 x 300 unless the area itself is smaller. Index 12 fits at 288, since
// 288 + 300 = 588 is within 600. Index 13 would reach 312 + 300 = 612, so it wraps to 0. A zero
// area gives an empty rect.
TEST(FrameLayout, WindowsStayInsideTheAreaAtAUsefulSize) {
  const struct {
    const char* name;
    FrameSize area, wanted;
    int index, count;
    FrameRect rect;
  } cases[] = {
      {"first new window, whole page", {1000, 800}, {600, 500}, 0, 1, {0, 0, 600, 500}},
      {"third new window steps down", {1000, 800}, {600, 500}, 2, 3, {48, 48, 600, 500}},
      {"page larger than the area", {800, 600}, {900, 1200}, 0, 1, {0, 0, 800, 600}},
      {"second window over a large page leaves room for its step",
       {800, 600},
       {900, 1200},
       1,
       2,
       {24, 24, 776, 576}},
      {"small page keeps its size", {800, 600}, {200, 100}, 0, 1, {0, 0, 200, 100}},
      {"area smaller than the minimum", {300, 200}, {600, 500}, 0, 1, {0, 0, 300, 200}},
      {"no area yet", {0, 0}, {600, 500}, 1, 2, {0, 0, 0, 0}},
      {"cascade of four leaves room for the steps",
       {800, 600},
       {900, 1200},
       3,
       4,
       {72, 72, 728, 528}},
      {"long cascade keeps the minimum", {800, 600}, {900, 1200}, 12, 20, {288, 288, 400, 300}},
      {"long cascade wraps", {800, 600}, {900, 1200}, 13, 20, {0, 0, 400, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CascadeFrameRect(c.area, c.wanted, c.index, c.count, kStep), c.rect);
    // NewFrameRect takes no count, so it is compared only on rows where the window is the last of
    // its cascade.
    if (c.count == c.index + 1) {
      EXPECT_EQ(NewFrameRect(c.area, c.wanted, c.index, kStep), c.rect);
    }
  }
}

TEST(FrameLayout, MainTitleNamesTheActiveWindowOnce) {
  // An empty window title leaves the main title alone. With the flag set, the window title is
  // wrapped in brackets.
  EXPECT_EQ(MainFrameTitle("Carteo", "", false), "Carteo");
  EXPECT_EQ(MainFrameTitle("Carteo", "Carteo1", false), "Carteo - Carteo1");
  EXPECT_EQ(MainFrameTitle("Carteo", "Carteo1:2", true), "Carteo - [Carteo1:2]");
}

}  // namespace
}  // namespace carteo
