/*
 * Checks the label export arguments in two stages. ParseLabelExportArgs sorts plain names from
 * --sheet and --start in any order, refusing malformed forms. LabelLayoutOf then looks the sheet
 * up by name and checks the start place against the number of labels on that sheet, writing an
 * error text when it fails. LabelFitError compares the template's label size with the sheet's.
 */
#include "app/label_args.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace carteo {
namespace {

using Args = std::vector<std::string_view>;

TEST(ParseLabelExportArgs, ReadsTheOutputTemplateSheetAndStartInAnyOrder) {
  // The first plain name is the output and the second is the template. The start is kept as text
  // here and is only checked later by LabelLayoutOf.
  const auto a = ParseLabelExportArgs(Args{"--start", "3", "l.pdf", "--sheet", "a4-2x7", "t.qsl"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->out, "l.pdf");
  EXPECT_EQ(a->templatePath, "t.qsl");
  EXPECT_EQ(a->sheet, "a4-2x7");
  EXPECT_EQ(a->start, "3");
  EXPECT_FALSE(a->listSheets);

  // With only an output name, neither a template nor a sheet is set, and LabelLayoutOf treats that
  // as a roll.
  const auto roll = ParseLabelExportArgs(Args{"l.pdf"});
  ASSERT_TRUE(roll);
  EXPECT_FALSE(roll->templatePath);
  EXPECT_FALSE(roll->sheet);

  // As the usage shows it, and alone.
  for (const Args& args : {Args{"--sheet", "list"}, Args{"l.pdf", "--sheet", "list"},
                           Args{"l.pdf", "t.qsl", "--sheet", "list"}}) {
    const auto list = ParseLabelExportArgs(args);
    ASSERT_TRUE(list) << ::testing::PrintToString(args);
    EXPECT_TRUE(list->listSheets);
  }
}

// Each form must give no value. "options alone" has no output name, and "list" takes no --start.
TEST(ParseLabelExportArgs, RefusesOtherForms) {
  const struct {
    const char* name;
    Args args;
  } cases[] = {
      {"nothing", {}},
      {"sheet without a value", {"l.pdf", "--sheet"}},
      {"start without a value", {"l.pdf", "--start"}},
      {"sheet twice", {"l.pdf", "--sheet", "a4-2x7", "--sheet", "a4-2x8"}},
      {"three names", {"l.pdf", "t.qsl", "x"}},
      {"unknown switch", {"l.pdf", "--remove-printed"}},
      {"options alone", {"--sheet", "a4-2x7"}},
      {"list with a start", {"--sheet", "list", "--start", "2"}},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseLabelExportArgs(c.args)) << c.name;
}

// The start place's range comes from the sheet: 1 to 14 on a4-2x7, and up to 20 on letter-2x10. A
// zero, a number past the end, text with trailing letters and a value too large for an int all
// give the same range error. --start with no sheet is refused with its own message.
TEST(LabelLayoutOf, ChecksTheSheetAndTheStartPlace) {
  const struct {
    const char* name;
    Args args;
    const char* sheet;  // null: a roll, or refused when `error` is set
    int start;
    const char* error;
  } cases[] = {
      {"roll", {"l.pdf"}, nullptr, 1, nullptr},
      {"sheet", {"l.pdf", "--sheet", "letter-2x10"}, "letter-2x10", 1, nullptr},
      {"last place",
       {"l.pdf", "--sheet", "letter-2x10", "--start", "20"},
       "letter-2x10",
       20,
       nullptr},
      {"unknown sheet",
       {"l.pdf", "--sheet", "avery"},
       nullptr,
       1,
       "no label sheet is named avery; carteo --export-labels --sheet list shows them"},
      {"place 0",
       {"l.pdf", "--sheet", "a4-2x7", "--start", "0"},
       nullptr,
       1,
       "--start must be 1 to 14 on label sheet a4-2x7"},
      {"past the sheet",
       {"l.pdf", "--sheet", "a4-2x7", "--start", "15"},
       nullptr,
       1,
       "--start must be 1 to 14 on label sheet a4-2x7"},
      {"not a number",
       {"l.pdf", "--sheet", "a4-2x7", "--start", "2x"},
       nullptr,
       1,
       "--start must be 1 to 14 on label sheet a4-2x7"},
      {"huge",
       {"l.pdf", "--sheet", "a4-2x7", "--start", "99999999999"},
       nullptr,
       1,
       "--start must be 1 to 14 on label sheet a4-2x7"},
      {"start on a roll",
       {"l.pdf", "--start", "2"},
       nullptr,
       1,
       "--start needs a label sheet (--sheet NAME)"},
  };
  for (const auto& c : cases) {
    const auto args = ParseLabelExportArgs(c.args);
    ASSERT_TRUE(args) << c.name;
    std::string error;
    const auto layout = LabelLayoutOf(*args, &error);
    if (c.error) {
      EXPECT_FALSE(layout) << c.name;
      EXPECT_EQ(error, c.error) << c.name;
      continue;
    }
    ASSERT_TRUE(layout) << c.name;
    // A null sheet is compared as an empty name, which is how a roll shows.
    EXPECT_EQ(layout->sheet ? std::string(layout->sheet->name) : "", c.sheet ? c.sheet : "")
        << c.name;
    EXPECT_EQ(layout->start, c.start) << c.name;
  }
}

// The error text gives the numbers. With m_blockLabel at 2, the labels are 24 x 102 mm, and 102 mm
// is wider than the 99.1 mm of a4-2x7. They fit on a4-2x8-wide, and with m_blockLabel at 1. An
// empty layout, a roll, never gives an error.
TEST(LabelFitError, SaysWhenTheTemplatesLabelsAreWiderThanTheSheets) {
  CardTemplate card;
  card.m_blockLabel = 2;
  EXPECT_EQ(LabelFitError(card, {FindLabelSheet("a4-2x7"), 1}),
            "the 24 x 102 mm labels of the template don't fit on label sheet a4-2x7 "
            "(38.1 x 99.1 mm)");
  EXPECT_EQ(LabelFitError(card, {FindLabelSheet("a4-2x8-wide"), 1}), "");
  EXPECT_EQ(LabelFitError(card, {}), "");
  card.m_blockLabel = 1;
  EXPECT_EQ(LabelFitError(card, {FindLabelSheet("a4-2x7"), 1}), "");
}

}  // namespace
}  // namespace carteo
