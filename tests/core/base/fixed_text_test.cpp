#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace carteo {
namespace {

static_assert(sizeof(FixedText<27>) == 27, "a fixed text is its bytes and nothing else");

TEST(FixedText, AssignmentCutsToTheFieldAndZeroFillsTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string_view kept;
  } cases[] = {
      {"empty", "", ""},
      {"short", "K1ABC", "K1ABC"},
      {"exactly N - 1", "123456789", "123456789"},
      {"one too long", "1234567890", "123456789"},
  };
  for (const Case& c : cases) {
    FixedText<10> field = "XXXXXXXXX";
    field = c.text;
    EXPECT_EQ(field.view(), c.kept) << c.name;
    // Two fields with the same text are the same bytes, as a record written to a file needs.
    FixedText<10> other;
    other = std::string(c.kept);
    EXPECT_EQ(std::memcmp(&field, &other, sizeof field), 0) << c.name;
    EXPECT_EQ(field.empty(), c.kept.empty()) << c.name;
  }
}

TEST(FixedText, ViewStopsAtTheFieldWhenNoNulIsThere) {
  FixedText<4> field;
  std::memcpy(static_cast<void*>(&field), "ABCD", 4);
  EXPECT_EQ(field.view(), "ABCD");
}

}  // namespace
}  // namespace carteo
