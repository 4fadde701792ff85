/*
 * Checks WsjtxPairing, which holds one QSO Logged per sender so that a Logged ADIF from the same
 * sender can take its place and each contact is given out once. Before each message the test calls
 * Expire with the current time, and that releases any QSO Logged that has waited 1000 ms or more.
 * QsoLogged and LoggedAdif append whatever they release to the taken list. NextDue gives the
 * earliest release time, Flush releases everything, and kMaxWaiting bounds how many senders may
 * wait.
 */
#include "formats/wsjtx_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/numbered.h"

namespace carteo {
namespace {

LiveQso Qso(const std::string& call, const std::string& freq) {
  // The frequency written into the QSO marks its source: QSO Logged uses "14.074" and Logged ADIF
  // uses "14.074000".
  return {call, "15-Mar-24", "12:34", freq + " FT8", " ", "-10", {}};
}

std::vector<std::string> Calls(const std::vector<LiveQso>& qsos) {
  std::vector<std::string> out;
  for (const LiveQso& q : qsos)
    out.push_back(q.freqMode.substr(0, q.freqMode.find(' ')) + ":" + q.call);
  return out;
}

// Each step happens at a time in ms and gives what is taken then; 5 is a QSO Logged, 12 a Logged
// ADIF, 0 the clock passing.
struct Step {
  std::int64_t at;
  int type;
  std::string sender;
  std::string call;
  std::vector<std::string> taken;
};

// Each run uses a fresh pairing. Expiry comes before the message in every step, so a message that
// arrives at a deadline finds the held QSO already released.
void RunSteps(const char* name, const std::vector<Step>& steps) {
  WsjtxPairing pairing;
  for (const Step& s : steps) {
    std::vector<LiveQso> taken;
    pairing.Expire(s.at, taken);
    if (s.type == 5) pairing.QsoLogged(s.sender, Qso(s.call, "14.074"), s.at, taken);
    if (s.type == 12) pairing.LoggedAdif(s.sender, {Qso(s.call, "14.074000")}, taken);
    EXPECT_EQ(Calls(taken), s.taken) << name << " at " << s.at;
  }
}

TEST(WsjtxPairing, TakesEachQsoOnce) {
  RunSteps("a pair gives the Logged ADIF", {{0, 5, "WSJT-X", "K1ABC", {}},
                                            {20, 12, "WSJT-X", "K1ABC", {"14.074000:K1ABC"}},
                                            {5000, 0, "", "", {}}});
  // The QSO is released exactly 1000 ms after it was logged, not at 999.
  RunSteps(
      "a QSO Logged alone is taken after a second",
      {{0, 5, "fork", "K1ABC", {}}, {999, 0, "", "", {}}, {1000, 0, "", "", {"14.074:K1ABC"}}});
  RunSteps("a Logged ADIF alone is taken at once",
           {{0, 12, "WSJT-X", "K1ABC", {"14.074000:K1ABC"}}});
  RunSteps("another sender's Logged ADIF pairs nothing",
           {{0, 5, "WSJT-X", "K1ABC", {}},
            {10, 12, "JTDX", "W1AW", {"14.074000:W1AW"}},
            {1000, 0, "", "", {"14.074:K1ABC"}}});
  // A new QSO Logged from the same sender gives out the held one at once; its own wait starts at
  // 300, so it is due at 1300.
  RunSteps("a second QSO Logged releases the first", {{0, 5, "fork", "K1ABC", {}},
                                                      {300, 5, "fork", "W1AW", {"14.074:K1ABC"}},
                                                      {1299, 0, "", "", {}},
                                                      {1300, 0, "", "", {"14.074:W1AW"}}});
  // At 1500, Expire first releases the held QSO Logged, and then the late Logged ADIF is taken on
  // its own, so the contact comes out twice.
  RunSteps("a Logged ADIF after the wait is taken too",
           {{0, 5, "slow", "K1ABC", {}},
            {1500, 12, "slow", "K1ABC", {"14.074:K1ABC", "14.074000:K1ABC"}}});
}

TEST(WsjtxPairing, TellsWhenTheNextQsoIsDueAndFlushesAtTheEnd) {
  WsjtxPairing pairing;
  std::vector<LiveQso> taken;
  EXPECT_FALSE(pairing.NextDue());
  pairing.QsoLogged("a", Qso("K1ABC", "14.074"), 100, taken);
  pairing.QsoLogged("b", Qso("W1AW", "7.074"), 400, taken);
  // The earliest of the two due times: 100 + 1000 = 1100, which comes before 400 + 1000.
  EXPECT_EQ(pairing.NextDue(), 1100);
  pairing.Flush(taken);
  // Flush gives out both waiting QSOs, here in the order they arrived, and leaves nothing due.
  EXPECT_EQ(Calls(taken), (std::vector<std::string>{"14.074:K1ABC", "7.074:W1AW"}));
  EXPECT_FALSE(pairing.NextDue());
}

TEST(WsjtxPairing, HoldsAtMostSoManyWaitingSenders) {
  WsjtxPairing pairing;
  std::vector<LiveQso> taken;
  // Runs to kMaxWaiting inclusive, one sender past the limit; the oldest, K0, is given out to make
  // room.
  for (std::size_t i = 0; i <= WsjtxPairing::kMaxWaiting; ++i) {
    pairing.QsoLogged(testing::Numbered("sender", i), Qso(testing::Numbered("K", i), "14.074"), 0,
                      taken);
  }
  EXPECT_EQ(pairing.Waiting(), WsjtxPairing::kMaxWaiting);
  EXPECT_EQ(Calls(taken), (std::vector<std::string>{"14.074:K0"}));
}

}  // namespace
}  // namespace carteo
