#include "dialogs/info_block_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/fake_controls.h"

namespace carteo {
namespace {

using D = InfoBlockForm;

struct Boxes {
  bool disabled, fill, label89, label102;
  friend bool operator==(const Boxes&, const Boxes&) = default;
};

std::ostream& operator<<(std::ostream& os, const Boxes& b) {
  return os << "disabled " << b.disabled << " fill " << b.fill << " 89 " << b.label89 << " 102 "
            << b.label102;
}

struct InfoBlock {
  explicit InfoBlock(const CardTemplate& card) {
    dlg.CopyFrom(card);
    LoadControls(dlg, controls);
  }
  Boxes Marks() {
    return {controls.checks[D::Field::kDisable], controls.checks[D::Field::kFill],
            controls.checks[D::Field::kLabel89], controls.checks[D::Field::kLabel102]};
  }
  Boxes Enabled() const {
    return {controls.IsEnabled(D::Field::kDisable), controls.IsEnabled(D::Field::kFill),
            controls.IsEnabled(D::Field::kLabel89), controls.IsEnabled(D::Field::kLabel102)};
  }
  // A click toggles the box's mark, then the dialog reacts.
  void Click(D::Field box) {
    controls.checks[box] = !controls.checks[box];
    dlg.OnCheckClicked(controls, box);
  }
  CardTemplate Ok() {
    EXPECT_FALSE(SaveControls(dlg, controls));
    CardTemplate card;
    dlg.CopyTo(card);
    return card;
  }
  D dlg;
  FakeControls<D::Field> controls;
};

CardTemplate Card(BlockLabelMode label, std::uint8_t filled, std::int32_t disabled = 0) {
  CardTemplate card;
  card.m_blockLabel = label;
  card.m_blockFilled = filled;
  card.m_blockDisabled = disabled;
  return card;
}

TEST(InfoBlock, OpensWithTheLabelModeAsTwoBoxes) {
  struct Case {
    BlockLabelMode mode;
    std::uint8_t filled;
    Boxes marks;
    Boxes enabled;
    BlockLabelMode storedMode;
    std::uint8_t storedFilled;
  };
  const Case cases[] = {
      {0, 1, {false, true, false, false}, {true, true, true, true}, 0, 1},
      {0, 0, {false, false, false, false}, {true, true, true, true}, 0, 0},
      {1, 0, {false, true, true, false}, {true, false, true, true}, 1, 1},
      {2, 0, {false, true, false, true}, {true, false, true, true}, 2, 1},
      // A mode only a template file can hold shows no label and is stored as none.
      {3, 0, {false, false, false, false}, {true, true, true, true}, 0, 0},
      {0, 7, {false, false, false, false}, {true, true, true, true}, 0, 0},
  };
  for (const Case& c : cases) {
    InfoBlock block(Card(c.mode, c.filled));
    EXPECT_EQ(block.Marks(), c.marks) << "mode " << c.mode << " filled " << int{c.filled};
    EXPECT_EQ(block.Enabled(), c.enabled) << "mode " << c.mode << " filled " << int{c.filled};
    const CardTemplate stored = block.Ok();
    EXPECT_EQ(stored.m_blockLabel, c.storedMode) << "mode " << c.mode;
    EXPECT_EQ(stored.m_blockFilled, c.storedFilled) << "mode " << c.mode;
  }
}

TEST(InfoBlock, ClicksKeepAtMostOneLabelAndALabelFillsTheBlock) {
  struct Case {
    const char* name;
    std::vector<D::Field> clicks;
    Boxes marks;
    Boxes enabled;
  };
  const Case cases[] = {
      {"89", {D::Field::kLabel89}, {false, true, true, false}, {true, false, true, true}},
      {"102 then 89",
       {D::Field::kLabel102, D::Field::kLabel89},
       {false, true, true, false},
       {true, false, true, true}},
      {"89 then 102",
       {D::Field::kLabel89, D::Field::kLabel102},
       {false, true, false, true},
       {true, false, true, true}},
      {"89 twice",
       {D::Field::kLabel89, D::Field::kLabel89},
       {false, true, false, false},
       {true, true, true, true}},
      {"fill off", {D::Field::kFill}, {false, false, false, false}, {true, true, true, true}},
      {"disable", {D::Field::kDisable}, {true, true, false, false}, {true, false, false, false}},
      {"label then disable",
       {D::Field::kLabel102, D::Field::kDisable},
       {true, true, false, true},
       {true, false, false, false}},
      {"disable and back",
       {D::Field::kLabel89, D::Field::kDisable, D::Field::kDisable},
       {false, true, true, false},
       {true, false, true, true}},
  };
  for (const Case& c : cases) {
    InfoBlock block(CardTemplate{});
    for (D::Field box : c.clicks) block.Click(box);
    EXPECT_EQ(block.Marks(), c.marks) << c.name;
    EXPECT_EQ(block.Enabled(), c.enabled) << c.name;
  }
}

TEST(InfoBlock, DisabledBlockStoresItsLabelToo) {
  InfoBlock block(Card(1, 1, 1));
  EXPECT_EQ(block.Enabled(), (Boxes{true, false, false, false}));
  const CardTemplate stored = block.Ok();
  EXPECT_EQ(stored.m_blockDisabled, 1);
  EXPECT_EQ(stored.m_blockLabel, 1);
}

TEST(InfoBlock, CopiesFontPositionAndBackground) {
  CardTemplate card;
  card.m_blockPos = {40, 60};
  card.m_blockStyle = {"Arial", 10, Colour{0x00112233}, 700, 1};
  card.m_blockBackground = Colour{0x00445566};
  InfoBlock block(card);
  EXPECT_EQ(block.controls.texts[D::Field::kX], "40");
  EXPECT_EQ(block.controls.texts[D::Field::kColor], std::to_string(0x00112233));
  EXPECT_EQ(block.controls.texts[D::Field::kBackground], std::to_string(0x00445566));
  block.controls.texts[D::Field::kBackground] = "255";
  const CardTemplate stored = block.Ok();
  EXPECT_EQ(stored.m_blockPos, (CardPos{40, 60}));
  EXPECT_EQ(stored.m_blockStyle.weight, 700);
  EXPECT_EQ(stored.m_blockStyle.italic, 1);
  EXPECT_EQ(stored.m_blockBackground, Colour{255u});
}

TEST(InfoBlock, PreviewFollowsTheValuesThatTheChoosersChange) {
  InfoBlock block(CardTemplate{});
  EXPECT_EQ(block.dlg.Preview(), (BoxColors{Colour{0x00000000}, Colour{0x00F0FFFF}}));
  block.controls.texts[D::Field::kColor] = "255";  // typing shows nothing before OK
  EXPECT_EQ(block.dlg.Preview(), (BoxColors{Colour{0x00000000}, Colour{0x00F0FFFF}}));

  Colour custom[kCustomColorCount] = {};
  const std::vector<D::Field> bothBoxes = {D::Field::kColor, D::Field::kBackground};
  FixedColorChooser text(Colour{0x00000080});
  block.dlg.OnChooseColor(block.controls, text, custom);
  EXPECT_EQ(block.dlg.Preview(), (BoxColors{Colour{0x00000080}, Colour{0x00F0FFFF}}));
  EXPECT_EQ(block.controls.invalidated, bothBoxes);

  block.controls.invalidated.clear();
  FixedColorChooser background(Colour{0x00FFFFFF});
  block.dlg.OnBackgroundColor(block.controls, background, custom);
  EXPECT_EQ(block.dlg.Preview(), (BoxColors{Colour{0x00000080}, Colour{0x00FFFFFF}}));
  EXPECT_EQ(block.controls.invalidated,
            (std::vector<D::Field>{D::Field::kBackground, D::Field::kColor}));

  block.controls.invalidated.clear();
  FixedFontChooser font(FontChoice{"Arial", 17, false, false, Colour{0x00008000}, {}});
  block.dlg.OnChooseFont(block.controls, font);
  EXPECT_EQ(block.dlg.Preview(), (BoxColors{Colour{0x00008000}, Colour{0x00FFFFFF}}));
  EXPECT_NE(std::find(block.controls.invalidated.begin(), block.controls.invalidated.end(),
                      D::Field::kBackground),
            block.controls.invalidated.end());
}

TEST(InfoBlock, CaptionsShowLineBreaksAsBackslashN) {
  CardTemplate card;
  for (int i = 0; i < kBlockColumns; ++i) card.m_blockText[i] = kBuiltInCaptions[i];
  InfoBlock block(card);
  EXPECT_EQ(block.controls.texts[D::Field::kCaption1], "Confirming\\nQSO with");
  EXPECT_EQ(block.controls.texts[D::Field::kCaption5], "Pwr\\nOut");
  EXPECT_EQ(block.controls.texts[D::Field::kCaption6], "Report");

  const struct {
    const char* typed;
    const char* stored;  // null: refused
  } cases[] = {
      {"Worked\\nStation", "Worked\nStation"},
      {"12345678901234567890123", "12345678901234567890123"},
      // A line break counts as one character.
      {"12345678901\\n12345678901", "12345678901\n12345678901"},
      {"a\\b\\", "a\\b\\"},
      // A doubled backslash is one backslash, so "\n" itself can be a caption's text.
      {"x\\\\ny", "x\\ny"},
      {"", ""},
      {"123456789012345678901234", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    InfoBlock edited(card);
    edited.controls.texts[D::Field::kCaption4] = c.typed;
    const auto refusal = SaveControls(edited.dlg, edited.controls);
    if (c.stored == nullptr) {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(refusal->field, D::Field::kCaption4);
      EXPECT_EQ(refusal->message, "Caption 4: please enter no more than 23 characters.");
      continue;
    }
    ASSERT_FALSE(refusal.has_value());
    CardTemplate out = card;
    edited.dlg.CopyTo(out);
    EXPECT_EQ(out.m_blockText[3].view(), c.stored);
    EXPECT_EQ(out.m_blockText[0].view(), kBuiltInCaptions[0]);
  }
}

TEST(InfoBlock, EachColumnOffersEveryFieldNameAndShowsItsOwn) {
  InfoBlock block(CardTemplate{});
  const std::vector<std::string> names(kCardFieldNames.begin(), kCardFieldNames.end());
  for (int i = 0; i < kBlockColumns; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(block.controls.choices[D::ColumnField(i)], names);
    EXPECT_EQ(block.controls.texts[D::ColumnField(i)], kQsoTextNames[i]);
  }
  block.controls.texts[D::ColumnField(3)] = "BAND";
  block.controls.texts[D::CaptionField(3)] = "Band";
  const CardTemplate stored = block.Ok();
  EXPECT_EQ(stored.m_blockFields[3].view(), "BAND");
  EXPECT_EQ(stored.m_blockText[3].view(), "Band");
  EXPECT_EQ(stored.m_blockFields[4].view(), "POWER");
}

TEST(InfoBlock, AFieldNameOnlyAFileBroughtIsOfferedAndKept) {
  CardTemplate card;
  card.m_blockFields[1] = "MY_OWN_FIELD";
  const struct {
    const char* chosen;
    const char* stored;  // null: refused
  } cases[] = {
      {"MY_OWN_FIELD", "MY_OWN_FIELD"},
      {"QSL", "QSL"},
      {"MYCALL", "MYCALL"},
      {"band", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    InfoBlock block(card);
    const std::vector<std::string>& offered = block.controls.choices[D::ColumnField(1)];
    ASSERT_EQ(offered.size(), kCardFieldNames.size() + 1);
    EXPECT_EQ(offered.back(), "MY_OWN_FIELD");
    EXPECT_EQ(block.controls.texts[D::ColumnField(1)], "MY_OWN_FIELD");
    EXPECT_EQ(block.controls.choices[D::ColumnField(2)].size(), kCardFieldNames.size());
    block.controls.texts[D::ColumnField(1)] = c.chosen;
    const auto refusal = SaveControls(block.dlg, block.controls);
    if (c.stored == nullptr) {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(refusal->field, D::ColumnField(1));
      EXPECT_EQ(refusal->message, kChooseFromListMessage);
      continue;
    }
    ASSERT_FALSE(refusal.has_value());
    CardTemplate out = card;
    block.dlg.CopyTo(out);
    EXPECT_EQ(out.m_blockFields[1].view(), c.stored);
  }
}

TEST(InfoBlock, QsosPerCardTakesOneToSix) {
  CardTemplate card;
  card.m_qsosPerCard = 3;
  InfoBlock opened(card);
  EXPECT_EQ(opened.controls.texts[D::Field::kQsosPerCard], "3");
  const char* const outOfRange = "Please enter an integer between 1 and 6.";
  const struct {
    const char* typed;
    std::int32_t stored;
    const char* refusal;  // null: taken
  } cases[] = {{"1", 1, nullptr},
               {"6", 6, nullptr},
               {" 2 ", 2, nullptr},
               {"0", 3, outOfRange},
               {"7", 3, outOfRange},
               {"-1", 3, outOfRange},
               {"", 3, "Please enter an integer."},
               {"x", 3, "Please enter an integer."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    InfoBlock edited(card);
    edited.controls.texts[D::Field::kQsosPerCard] = c.typed;
    const auto refusal = SaveControls(edited.dlg, edited.controls);
    ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
    if (refusal) {
      EXPECT_EQ(refusal->field, D::Field::kQsosPerCard);
      EXPECT_EQ(refusal->message, c.refusal);
    }
    CardTemplate out = card;
    edited.dlg.CopyTo(out);
    EXPECT_EQ(out.m_qsosPerCard, c.stored);
  }
}

}  // namespace
}  // namespace carteo
