#include "formats/transfer_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carteo {
namespace {

TEST(TransferLimitsTest, BytesPutOffTheInactivityLimitButNotTheMessageLimit) {
  // Accepted at 1000, with 10 s of inactivity and 60 s per message allowed.
  struct Step {
    enum { kBytes, kAnswer } what;
    std::int64_t at;
    std::int64_t deadline;  // afterwards
  };
  const std::vector<Step> steps = {
      {Step::kBytes, 9000, 19000},    // the first byte starts a message
      {Step::kBytes, 18000, 28000},   // each byte puts the inactivity limit off
      {Step::kBytes, 60000, 69000},   // up to a minute after the first byte
      {Step::kBytes, 68000, 69000},   // and no further
      {Step::kAnswer, 68500, 78500},  // after the answer only inactivity counts
      {Step::kBytes, 78000, 88000},   // the next message starts its own minute
      {Step::kBytes, 137000, 138000},
  };
  TransferConnectionClock clock(1000, 10000, 60000);
  EXPECT_EQ(clock.Deadline(), 11000);
  for (const Step& s : steps) {
    SCOPED_TRACE("at " + std::to_string(s.at));
    if (s.what == Step::kBytes) {
      clock.BytesArrived(s.at);
    } else {
      clock.Answered(s.at);
    }
    EXPECT_EQ(clock.lastActivity(), s.at);
    EXPECT_EQ(clock.Deadline(), s.deadline);
  }
}

TEST(TransferLimitsTest, TheConnectionIdleLongestMakesRoom) {
  using View = TransferConnectionView;
  struct Case {
    const char* name;
    std::vector<View> open;
    std::size_t limit;
    TransferAdmission expected;
  };
  const std::vector<Case> cases = {
      {"room left", {{5, false}, {1, false}}, 3, {true, std::nullopt}},
      {"nothing open", {}, 1, {true, std::nullopt}},
      {"full: the idlest goes", {{5, false}, {1, false}, {3, false}}, 3, {true, 1}},
      {"a whole message stays", {{5, false}, {1, true}, {3, false}}, 3, {true, 2}},
      {"over full", {{7, false}, {6, false}, {9, true}}, 2, {true, 1}},
      {"the first of equals", {{4, false}, {4, false}}, 2, {true, 0}},
      {"all hold whole messages", {{1, true}, {2, true}}, 2, {false, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TransferAdmission got = AdmitTransferConnection(c.open, c.limit);
    EXPECT_EQ(got.admit, c.expected.admit);
    EXPECT_EQ(got.close, c.expected.close);
  }
}

TEST(TransferLimitsTest, RetriesBackOffWithinTheirBudget) {
  struct Case {
    int tries;
    std::int64_t elapsed;
    int budget;
    std::optional<int> pause;
  };
  const std::vector<Case> cases = {
      {1, 0, 15000, 100},
      {2, 100, 15000, 200},
      {3, 300, 15000, 400},
      {4, 700, 15000, 800},
      {5, 1500, 15000, 1600},
      {6, 3100, 15000, 2000},
      {40, 9000, 15000, 2000},
      {9, 14500, 15000, 500},
      {9, 15000, 15000, std::nullopt},
      {1, 20000, 15000, std::nullopt},
      {1, 0, 50, 50},
      {1, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tries) + " tries, " + std::to_string(c.elapsed) + " ms");
    EXPECT_EQ(TransferRetryPause(c.tries, c.elapsed, c.budget), c.pause);
  }
  // The default budget gives a dozen tries when each fails at once.
  int tries = 1;
  std::int64_t elapsed = 0;
  while (const auto pause = TransferRetryPause(tries, elapsed, kTransferRetryMs)) {
    elapsed += *pause;
    ++tries;
  }
  EXPECT_EQ(elapsed, kTransferRetryMs);
  EXPECT_EQ(tries, 12);
}

}  // namespace
}  // namespace carteo
