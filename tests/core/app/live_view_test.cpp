/*
 * Checks the status line for a live QSO, and the rule that the view follows a new QSO unless the
 * user scrolled within the last minute.
 */
#include "app/live_view.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

using std::chrono::milliseconds;

TEST(LiveView, TheLineNamesTheQsoItsCardAndItsPage) {
  // QsoPlace{3, 2} is page 3, card 2, as the expected line shows.
  EXPECT_EQ(LiveQsoLine("W1AW", QsoPlace{3, 2}), "Live QSO W1AW: card 2 of page 3.");
}

// The boundary is exact: 59999 ms keeps the view still, and 60000 ms lets it follow again.
TEST(LiveView, TheViewFollowsUnlessTheUserScrolledWithinAMinute) {
  const struct {
    const char* name;
    std::optional<milliseconds> sinceScroll;
    bool follows;
  } cases[] = {
      {"never scrolled", std::nullopt, true},       {"just now", milliseconds(0), false},
      {"59.999 s ago", milliseconds(59999), false}, {"a minute ago", milliseconds(60000), true},
      {"an hour ago", milliseconds(3600000), true},
  };
  for (const auto& c : cases) EXPECT_EQ(FollowsLiveQso(c.sinceScroll), c.follows) << c.name;
}

}  // namespace
}  // namespace carteo
