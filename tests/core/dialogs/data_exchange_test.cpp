#include "dialogs/data_exchange.h"

#include <gtest/gtest.h>

#include "support/fake_controls.h"

namespace carteo {
namespace {

// The boxes of a made-up dialog, named by the ids they stand in for.
enum class Box { k1, k2, k3, k4, k7, kCount };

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
  FakeControls<Box> controls;
  std::int32_t number = -750;
  Colour darkRed = Colour{0x00000080};
  Colour allBits = Colour{0xFFFFFFFF};
  DataExchange<Box> dx(controls, false);
  dx.Int(Box::k1, number);
  dx.Color(Box::k2, darkRed);
  dx.Color(Box::k3, allBits);
  EXPECT_EQ(controls.texts[Box::k1], "-750");
  EXPECT_EQ(controls.texts[Box::k2], "128");
  EXPECT_EQ(controls.texts[Box::k3], "-1");  // a colour is a signed 32-bit number in its box
}

TEST(DataExchange, ReadsNumbersAndColoursBack) {
  FakeControls<Box> controls;
  controls.texts = {{Box::k1, " 33 "}, {Box::k2, "255"}, {Box::k3, "-1"}};
  std::int32_t number = 0;
  Colour red = Colour{0}, allBits = Colour{0};
  DataExchange<Box> dx(controls, true);
  dx.Int(Box::k1, number);
  dx.Color(Box::k2, red);
  dx.Color(Box::k3, allBits);
  EXPECT_FALSE(dx.refusal());
  EXPECT_EQ(number, 33);
  EXPECT_EQ(red, Colour{0x000000FFu});
  EXPECT_EQ(allBits, Colour{0xFFFFFFFFu});
}

TEST(DataExchange, RefusesTheFirstBadBoxAndSkipsTheRest) {
  FakeControls<Box> controls;
  controls.texts = {{Box::k1, "5"}, {Box::k2, ""}, {Box::k3, "x"}, {Box::k4, "9"}};
  std::int32_t a = 0, b = 11, c = 22, d = 33;
  DataExchange<Box> dx(controls, true);
  dx.Int(Box::k1, a);
  dx.Int(Box::k2, b);
  dx.Int(Box::k3, c);
  dx.Int(Box::k4, d);
  ASSERT_TRUE(dx.refusal());
  EXPECT_EQ(dx.refusal()->field, Box::k2);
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
    FakeControls<Box> controls;
    std::string value = "OLD";
    {
      DataExchange<Box> load(controls, false);
      load.Text(Box::k7, value, 23);
    }
    EXPECT_EQ(controls.limits[Box::k7], 23);
    EXPECT_EQ(controls.texts[Box::k7], "OLD");
    controls.texts[Box::k7] = std::string(c.length, 'K');
    DataExchange<Box> save(controls, true);
    save.Text(Box::k7, value, 23);
    EXPECT_EQ(save.refusal().has_value(), c.refused) << c.length << " characters";
    if (c.refused) {
      EXPECT_EQ(save.refusal()->field, Box::k7);
      EXPECT_EQ(save.refusal()->message, "Please enter no more than 23 characters.");
    }
  }
}

TEST(DataExchange, TextWithoutLimitIsCopiedWhole) {
  FakeControls<Box> controls;
  std::string value(300, 'a');
  DataExchange<Box>(controls, false).Text(Box::k1, value);
  EXPECT_EQ(controls.texts[Box::k1], value);
  EXPECT_EQ(controls.limits.count(Box::k1), 0u);
}

TEST(DataExchange, CheckBoxesShowOnlyValuesUpToTwoAndReadBackZeroOrOne) {
  struct Case {
    std::int32_t value;
    bool shown;
  };
  const Case cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {5, false}};
  for (const Case& c : cases) {
    FakeControls<Box> controls;
    std::int32_t value = c.value;
    DataExchange<Box>(controls, false).Check(Box::k1, value);
    EXPECT_EQ(controls.checks[Box::k1], c.shown) << "value " << c.value;
    DataExchange<Box>(controls, true).Check(Box::k1, value);
    EXPECT_EQ(value, c.shown ? 1 : 0) << "value " << c.value;
  }
}

struct TwoBoxes {
  using Field = Box;
  std::int32_t first = 1;
  std::int32_t second = 2;
  void DoDataExchange(DataExchange<Box>& dx) {
    dx.Int(Box::k1, first);
    dx.Int(Box::k2, second);
  }
};

TEST(SaveControls, KeepsTheValuesWhenABoxIsRefused) {
  FakeControls<Box> controls;
  controls.texts = {{Box::k1, "10"}, {Box::k2, "oops"}};
  TwoBoxes dlg;
  const auto refusal = SaveControls(dlg, controls);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->field, Box::k2);
  EXPECT_EQ(dlg.first, 1);
  EXPECT_EQ(dlg.second, 2);

  controls.texts[Box::k2] = "20";
  EXPECT_FALSE(SaveControls(dlg, controls));
  EXPECT_EQ(dlg.first, 10);
  EXPECT_EQ(dlg.second, 20);
}

TEST(CutTextMessage, NamesTheBoxWhatWasCutAndTheLimit) {
  const struct {
    const char* caption;
    int maxChars, cut;
    const char* message;
  } cases[] = {
      {"Pwr Out:", 6, 17, "Pwr Out: 17 characters were cut; the box takes no more than 6."},
      {"Face", 119, 1, "Face: 1 character was cut; the box takes no more than 119."},
      {"", 23, 2, "2 characters were cut; the box takes no more than 23."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutTextMessage(c.caption, c.maxChars, c.cut), c.message) << c.caption;
  }
}

TEST(MaxCharsMessage, NamesTheLimit) {
  EXPECT_EQ(MaxCharsMessage(239), "Please enter no more than 239 characters.");
  EXPECT_EQ(MaxCharsMessage(119), "Please enter no more than 119 characters.");
}

}  // namespace
}  // namespace carteo
