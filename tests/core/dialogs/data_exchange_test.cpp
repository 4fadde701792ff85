#include "dialogs/data_exchange.h"

#include <gtest/gtest.h>

#include "support/fake_controls.h"

namespace carteo {
namespace {

TEST(ParseDialogInt, TakesSignedDecimalsWithBlanksAround) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"12", 12},
      {"0", 0},
      {"-400", -400},
      {"+7", 7},
      {"  42  ", 42},
      {"\t5\t", 5},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"- 5", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483647", 2147483647},
      {"99999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDialogInt(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

TEST(DataExchange, ShowsNumbersAndColoursInDecimal) {
  FakeControls controls;
  std::int32_t number = -750;
  COLORREF darkRed = 0x00000080;
  COLORREF allBits = 0xFFFFFFFF;
  DataExchange dx(controls, false);
  dx.Int(1, number);
  dx.Color(2, darkRed);
  dx.Color(3, allBits);
  EXPECT_EQ(controls.texts[1], "-750");
  EXPECT_EQ(controls.texts[2], "128");
  EXPECT_EQ(controls.texts[3], "-1");  // a colour is a signed 32-bit number in its box
}

TEST(DataExchange, ReadsNumbersAndColoursBack) {
  FakeControls controls;
  controls.texts = {{1, " 33 "}, {2, "255"}, {3, "-1"}};
  std::int32_t number = 0;
  COLORREF red = 0, allBits = 0;
  DataExchange dx(controls, true);
  dx.Int(1, number);
  dx.Color(2, red);
  dx.Color(3, allBits);
  EXPECT_FALSE(dx.refusal());
  EXPECT_EQ(number, 33);
  EXPECT_EQ(red, 0x000000FFu);
  EXPECT_EQ(allBits, 0xFFFFFFFFu);
}

TEST(DataExchange, RefusesTheFirstBadBoxAndSkipsTheRest) {
  FakeControls controls;
  controls.texts = {{1, "5"}, {2, ""}, {3, "x"}, {4, "9"}};
  std::int32_t a = 0, b = 11, c = 22, d = 33;
  DataExchange dx(controls, true);
  dx.Int(1, a);
  dx.Int(2, b);
  dx.Int(3, c);
  dx.Int(4, d);
  ASSERT_TRUE(dx.refusal());
  EXPECT_EQ(dx.refusal()->control, 2);
  EXPECT_EQ(dx.refusal()->message, "Please enter an integer.");
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 11);
  EXPECT_EQ(c, 22);
  EXPECT_EQ(d, 33);
}

TEST(DataExchange, LimitsTextsWhenOpeningAndRefusesLongerOnes) {
  struct Case {
    std::size_t length;
    bool refused;
  };
  const Case cases[] = {{0, false}, {22, false}, {23, false}, {24, true}, {26, true}};
  for (const Case& c : cases) {
    FakeControls controls;
    std::string value = "OLD";
    {
      DataExchange load(controls, false);
      load.Text(7, value, 23);
    }
    EXPECT_EQ(controls.limits[7], 23);
    EXPECT_EQ(controls.texts[7], "OLD");
    controls.texts[7] = std::string(c.length, 'K');
    DataExchange save(controls, true);
    save.Text(7, value, 23);
    EXPECT_EQ(save.refusal().has_value(), c.refused) << c.length << " characters";
    if (c.refused) {
      EXPECT_EQ(save.refusal()->control, 7);
      EXPECT_EQ(save.refusal()->message, "Please enter no more than 23 characters.");
    }
  }
}

TEST(DataExchange, TextWithoutLimitIsCopiedWhole) {
  FakeControls controls;
  std::string value(300, 'a');
  DataExchange(controls, false).Text(1, value);
  EXPECT_EQ(controls.texts[1], value);
  EXPECT_EQ(controls.limits.count(1), 0u);
}

TEST(DataExchange, CheckBoxesShowOnlyValuesUpToTwoAndReadBackZeroOrOne) {
  struct Case {
    std::int32_t value;
    bool shown;
  };
  const Case cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {5, false}};
  for (const Case& c : cases) {
    FakeControls controls;
    std::int32_t value = c.value;
    DataExchange(controls, false).Check(1, value);
    EXPECT_EQ(controls.checks[1], c.shown) << "value " << c.value;
    DataExchange(controls, true).Check(1, value);
    EXPECT_EQ(value, c.shown ? 1 : 0) << "value " << c.value;
  }
}

struct TwoBoxes {
  std::int32_t first = 1;
  std::int32_t second = 2;
  void DoDataExchange(DataExchange& dx) {
    dx.Int(1, first);
    dx.Int(2, second);
  }
};

TEST(SaveControls, KeepsTheValuesWhenABoxIsRefused) {
  FakeControls controls;
  controls.texts = {{1, "10"}, {2, "oops"}};
  TwoBoxes dlg;
  const auto refusal = SaveControls(dlg, controls);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->control, 2);
  EXPECT_EQ(dlg.first, 1);
  EXPECT_EQ(dlg.second, 2);

  controls.texts[2] = "20";
  EXPECT_FALSE(SaveControls(dlg, controls));
  EXPECT_EQ(dlg.first, 10);
  EXPECT_EQ(dlg.second, 20);
}

TEST(MaxCharsMessage, NamesTheLimit) {
  EXPECT_EQ(MaxCharsMessage(239), "Please enter no more than 239 characters.");
  EXPECT_EQ(MaxCharsMessage(119), "Please enter no more than 119 characters.");
}

}  // namespace
}  // namespace carteo
