#include "formats/live_qso.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

TEST(LiveQso, AFrequencyInHzIsWrittenInMhzWithoutTrailingZeros) {
  struct Case {
    std::uint64_t hz;
    const char* mhz;
  };
  const Case cases[] = {
      {7076417, "7.076417"},    {14025000, "14.025"},
      {14000000, "14"},         {1, "0.000001"},
      {999999, "0.999999"},     {144174000, "144.174"},
      {10368100000, "10368.1"}, {18446744073709551615u, "18446744073709.551615"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrequencyMhzFromHz(c.hz), c.mhz) << c.hz;
}

TEST(LiveQso, KeepsOnlyTheCharactersAnAdifFileCarries) {
  EXPECT_EQ(AdifChars("K1\tA\xC3\x84"
                      "BC~\x7F"),
            "K1ABC~\x7F");
}

TEST(LiveQso, EveryRefusalHasAReason) {
  for (int r = static_cast<int>(LiveRefusal::kCut); r <= static_cast<int>(LiveRefusal::kTooLong);
       ++r) {
    EXPECT_FALSE(LiveRefusalText(static_cast<LiveRefusal>(r)).empty()) << r;
  }
}

}  // namespace
}  // namespace carteo
