#include "dialogs/setup_page_form.h"

#include <gtest/gtest.h>

#include "support/fake_controls.h"

namespace carteo {
namespace {

using D = SetupPageForm;

// Controls that notify the dialog of every change of the Number of Cards box, as the box does.
struct SetupPage {
  SetupPage() {
    dlg.CopyFrom(CardTemplate{});
    controls.onSetText = [this](D::Field field) {
      if (field == D::Field::kNumCards) dlg.OnNumCardsChange(controls);
    };
    LoadControls(dlg, controls);
    dlg.OnInitDialog(controls);
  }
  void Type(const std::string& text) { controls.SetText(D::Field::kNumCards, text); }
  int EnabledSlots() const {
    int n = 0;
    for (int i = 0; i < kCardSlots; ++i) {
      const bool x = controls.IsEnabled(D::kSlotX[i]);
      EXPECT_EQ(x, controls.IsEnabled(D::kSlotY[i])) << "slot " << i + 1;
      if (x) n = i + 1;
    }
    return n;
  }
  D dlg;
  FakeControls<D::Field> controls;
};

TEST(SetupPage, OpensWithTheCardAndEnablesItsSlots) {
  SetupPage page;
  EXPECT_EQ(page.controls.texts[D::Field::kNumCards], "2");
  EXPECT_TRUE(page.controls.checks[D::Field::kOutline]);
  EXPECT_EQ(page.controls.texts[D::kSlotX[2]], "650");
  EXPECT_EQ(page.controls.texts[D::kSlotY[3]], "-750");
  EXPECT_EQ(page.EnabledSlots(), 2);
  EXPECT_FALSE(page.controls.IsEnabled(D::kSlotX[2]));
}

TEST(SetupPage, NumberOfCardsIsKeptBetweenOneAndFour) {
  struct Case {
    const char* typed;
    std::int32_t number;
    const char* shown;
  };
  const Case cases[] = {
      {"7", 4, "4"},
      {"4", 4, "4"},
      {"3", 3, "3"},
      {"1", 1, "1"},
      {"0", 1, "1"},
      {"-3", 1, "1"},
      {"3x", 3, "3x"},
      {"99999999999", 4, "4"},
      {"", 3, ""},
      {"x", 3, "x"},
      // Only the first 19 characters are read.
      {"0000000000000000000002", 1, "1"},
  };
  for (const Case& c : cases) {
    SetupPage page;
    page.Type("3");
    page.Type(c.typed);
    EXPECT_EQ(page.dlg.m_numCards, c.number) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(page.controls.texts[D::Field::kNumCards], c.shown) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(page.EnabledSlots(), c.number) << "typed \"" << c.typed << "\"";
  }
}

TEST(SetupPage, ANumberFromATemplateIsKeptInRangeWhenTheDialogOpens) {
  CardTemplate card;
  card.m_numCards = 9;
  SetupPage page;
  page.dlg.CopyFrom(card);
  LoadControls(page.dlg, page.controls);
  page.dlg.OnInitDialog(page.controls);
  EXPECT_EQ(page.controls.texts[D::Field::kNumCards], "4");
  EXPECT_EQ(page.EnabledSlots(), 4);
}

TEST(SetupPage, OkCopiesEveryBoxBackDisabledOnesToo) {
  SetupPage page;
  page.controls.texts[D::kSlotX[3]] = "700";  // disabled, still exchanged
  page.controls.texts[D::kSlotY[0]] = "-410";
  page.controls.checks[D::Field::kOutline] = false;
  ASSERT_FALSE(SaveControls(page.dlg, page.controls));
  CardTemplate card;
  page.dlg.CopyTo(card);
  EXPECT_EQ(card.m_numCards, 2);
  EXPECT_EQ(card.m_cardOrigin[3], (CardPos{700, -750}));
  EXPECT_EQ(card.m_cardOrigin[0], (CardPos{100, -410}));
  EXPECT_EQ(card.m_cardOutline, 0);
}

TEST(SetupPage, OkIsRefusedForAnEmptyOrNonNumericBox) {
  struct Case {
    D::Field box;
    const char* text;
  };
  const Case cases[] = {{D::Field::kNumCards, ""}, {D::kSlotX[3], ""}, {D::kSlotY[1], "1.5"}};
  for (const Case& c : cases) {
    SetupPage page;
    page.controls.texts[c.box] = c.text;
    const auto refusal = SaveControls(page.dlg, page.controls);
    ASSERT_TRUE(refusal) << "box " << static_cast<int>(c.box);
    EXPECT_EQ(refusal->field, c.box);
    EXPECT_EQ(refusal->message, "Please enter an integer.");
  }
}

}  // namespace
}  // namespace carteo
