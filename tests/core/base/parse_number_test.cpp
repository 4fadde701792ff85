#include "base/parse_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace carteo {
namespace {

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;
  std::size_t end;
};

TEST(ParseLeadingInt, ReadsBlanksSignAndDigitsUpToTheFirstOtherCharacter) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  const IntCase cases[] = {
      {"120", 120, 3},
      {"  -400", -400, 6},
      {"\t+7x", 7, 3},
      {"0xff", 0, 1},
      {"100 -400", 100, 3},
      {"007", 7, 3},
      {"2147483647", kMax, 10},
      {"99999999999", kMax, 11},
      {"-2147483648", kMin, 11},
      {"-99999999999", kMin, 12},
      {"", std::nullopt, 0},
      {"   ", std::nullopt, 0},
      {"-", std::nullopt, 0},
      {"+ 5", std::nullopt, 0},
      {"abc", std::nullopt, 0},
      {"--5", std::nullopt, 0},
      // Around the ninth digit, where the reading starts checking the range.
      {"999999999", 999999999, 9},
      {"1000000000", 1000000000, 10},
      {"2147483648", kMax, 10},
      {"-2147483649", kMin, 11},
      {"00000000000000000012", 12, 20},
  };
  for (const IntCase& c : cases) {
    const auto got = ParseLeadingInt(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << "case \"" << c.text << "\"";
    if (got) {
      EXPECT_EQ(got->value, *c.value) << "case \"" << c.text << "\"";
      EXPECT_EQ(got->end, c.end) << "case \"" << c.text << "\"";
    }
  }
}

// The date test reads eight plain digits its own way; any other text as ParseLeadingInt does.
TEST(DateNumber, ReadsAsParseLeadingIntDoes) {
  const auto expected = [](std::string_view s) {
    const auto parsed = ParseLeadingInt(s);
    return parsed ? parsed->value : 0;
  };
  EXPECT_EQ(DateNumber("20200122"), 20200122);
  EXPECT_EQ(DateNumber("99999999"), 99999999);
  // Each character of a date in turn replaced, the digits' neighbours '/' and ':' among them.
  const std::string_view replacements("/:0 9+-a\t\0\x80\xff", 12);
  for (std::size_t at = 0; at < 8; ++at) {
    for (const char c : replacements) {
      std::string date = "20200122";
      date[at] = c;
      EXPECT_EQ(DateNumber(date), expected(date)) << "character " << at << " as " << int{c};
    }
  }
  for (const std::string_view other : {"2020012", "202001220", "", " 2020012", "-2020012"}) {
    EXPECT_EQ(DateNumber(other), expected(other)) << "\"" << other << "\"";
  }
}

TEST(ParseLeadingHex, ReadsHexDigitsOfEitherCase) {
  const IntCase cases[] = {
      {"fff0e0", 0xfff0e0, 6}, {"FFFFFF", 0xffffff, 6}, {"0", 0, 1},
      {"80 tail", 0x80, 2},    {"ffffffff", -1, 8},     {"123456789", 0x23456789, 9},
      {"", std::nullopt, 0},   {"g1", std::nullopt, 0}, {" 1", std::nullopt, 0},
  };
  for (const IntCase& c : cases) {
    const auto got = ParseLeadingHex(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << "case \"" << c.text << "\"";
    if (got) {
      EXPECT_EQ(got->value, *c.value) << "case \"" << c.text << "\"";
      EXPECT_EQ(got->end, c.end) << "case \"" << c.text << "\"";
    }
  }
}

}  // namespace
}  // namespace carteo
