/*
 * Tests how QSO labels are sized, placed and drawn, either one per page on a roll (a default
 * LabelLayout) or packed onto a named sheet from a start place. Each test fills app.qsos through
 * the fixture, calls LabelsOnPage, LabelPageCount or DrawLabelPage, and checks the results against
 * hand-worked positions or against the calls a RecordingSurface records. Places flattens each
 * placed label into four numbers, so a case can compare a whole page as plain nested vectors.
 */
#include "render/label_composer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/card_renderer.h"
#include "render/label_sheet.h"
#include "support/render_fixture.h"

namespace carteo {
namespace {

class LabelComposerTest : public RenderTest {
 protected:
  // Appends one QSO per call, all with the same date, time, band, power and report, so only the
  // calls differ and grouping by call is what gets tested. An ASSERT inside this void helper
  // returns from the helper only, not from the test.
  void AddCalls(std::initializer_list<const char*> calls) {
    for (const char* call : calls) {
      ASSERT_TRUE(app.qsos.Append({call, "5-Mar-02", "12:34", "14.025 CW", "100", "599"}));
    }
  }
  // The top-left corner of every label on `page`, with the first QSO it carries.
  std::vector<std::vector<int>> Places(const LabelLayout& layout, int page) {
    std::vector<std::vector<int>> out;
    for (const PlacedLabel& p : LabelsOnPage(card, app.qsos, layout, page)) {
      // The four numbers follow the order the case tables use: left, top, index of the first QSO,
      // and how many QSOs the label carries.
      out.push_back({p.left, p.top, p.qsos.first, p.qsos.count});
    }
    return out;
  }
};

TEST_F(LabelComposerTest, LabelSizeFollowsTheLabelMode) {
  // Modes 0 and 1 share the narrower label and modes 2 and 3 the wider one; LabelUnits turns 8900
  // into 350, 10200 into 402 and 2400 into 94 surface units.
  const struct {
    int mode;
    LabelSize size;
    int width, height;  // in surface units
  } cases[] = {
      {0, {8900, 2400}, 350, 94},
      {1, {8900, 2400}, 350, 94},
      {2, {10200, 2400}, 402, 94},
      {3, {10200, 2400}, 402, 94},
  };
  for (const auto& c : cases) {
    card.m_blockLabel = c.mode;
    EXPECT_EQ(LabelSizeOf(card), c.size) << "mode " << c.mode;
    EXPECT_EQ(LabelUnits(c.size.width), c.width) << "mode " << c.mode;
    EXPECT_EQ(LabelUnits(c.size.height), c.height) << "mode " << c.mode;
  }
}

TEST_F(LabelComposerTest, RollHasOnePageOfTheLabelsSizePerLabel) {
  AddQsos(5);
  // A default LabelLayout has no sheet, so every label is a page of its own, with its single label
  // at 0,0 carrying QSO page - 1.
  const LabelLayout roll;
  EXPECT_EQ(LabelPageCount(card, app.qsos, roll), 5);
  EXPECT_EQ(LabelPageSize(card, roll), (LabelSize{8900, 2400}));
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(Places(roll, page), (std::vector<std::vector<int>>{{0, 0, page - 1, 1}}))
        << "page " << page;
  }
  // Pages count from 1, so page 0 and any page after the last hold no labels.
  EXPECT_TRUE(Places(roll, 6).empty());
  EXPECT_TRUE(Places(roll, 0).empty());
  // On a roll the page size follows the label mode rather than a sheet's paper.
  card.m_blockLabel = 2;
  EXPECT_EQ(LabelPageSize(card, roll), (LabelSize{10200, 2400}));
}

TEST_F(LabelComposerTest, AnEmptyListHasNoLabelPages) {
  EXPECT_EQ(LabelPageCount(card, app.qsos, {}), 0);
  // Even with a sheet and start place 3, an empty list gives no pages at all rather than one blank
  // sheet.
  EXPECT_EQ(LabelPageCount(card, app.qsos, {FindLabelSheet("a4-2x7"), 3}), 0);
}

TEST_F(LabelComposerTest, SheetsAreFilledRowByRowFromTheStartPlace) {
  // Worked cases: letter-2x10 from place 2 puts QSO 0 in the second column (left 459) and wraps
  // QSO 1 to row 2, 100 units lower; from place 20 only the last place is free, so QSOs 1 and 2 go
  // to page 2; 45 QSOs fill 20 + 20 and leave 5 for page 3, starting at QSO 40; a4-2x8 from place
  // 5 takes 12 QSOs on page 1 and puts QSO 12 alone on page 2.
  const struct {
    const char* sheet;
    int start, qsos;
    int pages;
    int page;                             // the page looked at
    std::vector<std::vector<int>> first;  // its first two labels: left, top, QSO, count
    int labels;                           // labels on that page
  } cases[] = {
      // 1 x 4 in labels, 0.156 in from the side and 0.5 in from the top; 24 x 89 mm centred.
      {"letter-2x10", 1, 3, 1, 1, {{40, -53, 0, 1}, {459, -53, 1, 1}}, 3},
      {"letter-2x10", 2, 3, 1, 1, {{459, -53, 0, 1}, {40, -153, 1, 1}}, 3},
      {"letter-2x10", 20, 3, 2, 1, {{459, -953, 0, 1}}, 1},
      {"letter-2x10", 20, 3, 2, 2, {{40, -53, 1, 1}, {459, -53, 2, 1}}, 2},
      {"letter-2x10", 1, 45, 3, 3, {{40, -53, 40, 1}, {459, -53, 41, 1}}, 5},
      // 38.1 x 99.1 mm labels, 15.15 mm from the top and 4.65 mm from the side.
      {"a4-2x7", 1, 14, 1, 1, {{38, -87, 0, 1}, {438, -87, 1, 1}}, 14},
      {"a4-2x7", 14, 1, 1, 1, {{438, -987, 0, 1}}, 1},
      {"a4-2x8", 5, 13, 2, 2, {{38, -70, 12, 1}}, 1},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty list, since the page count depends on its own number of QSOs.
    app.qsos.Reset();
    AddQsos(c.qsos);
    const LabelLayout layout{FindLabelSheet(c.sheet), c.start};
    ASSERT_NE(layout.sheet, nullptr) << c.sheet;
    const std::string name = std::string(c.sheet) + " from " + std::to_string(c.start);
    EXPECT_EQ(LabelPageCount(card, app.qsos, layout), c.pages) << name;
    // On a sheet the page is always the sheet's paper, whatever the label mode.
    EXPECT_EQ(LabelPageSize(card, layout), layout.sheet->paper) << name;
    const auto places = Places(layout, c.page);
    ASSERT_EQ(static_cast<int>(places.size()), c.labels) << name;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(places[i], c.first[i]) << name;
  }
}

TEST_F(LabelComposerTest, SheetTableHasLetterAndA4SheetsWithTheirFit) {
  const struct {
    const char* name;
    int perSheet;
    bool fits89, fits102;
  } cases[] = {
      {"letter-2x10", 20, true, false}, {"letter-2x7", 14, true, false},
      {"a4-2x8", 16, true, false},      {"a4-2x7", 14, true, false},
      {"a4-2x8-wide", 16, true, true},
  };
  // The table must hold exactly these five sheets, so a sheet added without a case here fails.
  ASSERT_EQ(LabelSheets().size(), std::size(cases));
  for (const auto& c : cases) {
    const LabelSheet* sheet = FindLabelSheet(c.name);
    ASSERT_NE(sheet, nullptr) << c.name;
    EXPECT_EQ(LabelsPerSheet(*sheet), c.perSheet) << c.name;
    // Every sheet takes the 8900-wide label, but only the wide A4 sheet takes the 10200-wide one.
    EXPECT_EQ(LabelFits(*sheet, {8900, 2400}), c.fits89) << c.name;
    EXPECT_EQ(LabelFits(*sheet, {10200, 2400}), c.fits102) << c.name;
    // Every label of the sheet lies on the paper.
    EXPECT_LE(sheet->left + (sheet->columns - 1) * sheet->pitchX + sheet->label.width,
              sheet->paper.width)
        << c.name;
    EXPECT_LE(sheet->top + (sheet->rows - 1) * sheet->pitchY + sheet->label.height,
              sheet->paper.height)
        << c.name;
    EXPECT_NE(LabelSheetList().find(c.name), std::string::npos) << c.name;
  }
  // Lookup is by the full name, so a prefix such as "letter" finds nothing.
  EXPECT_EQ(FindLabelSheet("letter"), nullptr);
  // The list pads each name to a fixed column, then gives the description and ends the line with a
  // newline.
  EXPECT_NE(LabelSheetList().find("a4-2x7       A4, 2 x 7 labels of 38.1 x 99.1 mm\n"),
            std::string::npos);
}

TEST_F(LabelComposerTest, LabelCarriesCaptionsAndValuesFittedInside) {
  AddQsos(1);
  RecordingSurface s;
  const LabelLayout roll;
  // Lines span y from -94 to 0, so the label hangs down from the page's top-left corner with y
  // negative below it.
  DrawLabelPage(s, card, app.qsos, app.qsoStyle, roll, 1);
  // The table lies within the label, 350 x 94 units from the page's corner.
  for (const DrawnCall& line : s.Of(DrawnCall::kLine)) {
    EXPECT_GE(std::min(line.a, line.c), 0);
    EXPECT_LE(std::max(line.a, line.c), 350);
    EXPECT_LE(std::max(line.b, line.d), 0);
    EXPECT_GE(std::min(line.b, line.d), -94);
  }
  for (const char* value : {"Q1", "5-Mar-02", "12:34", "14.025 CW", "100", "599"}) {
    const auto texts = s.Texts(value);
    ASSERT_EQ(texts.size(), 1u) << value;
    EXPECT_EQ(texts[0].font.face, std::string(app.qsoStyle.face.view())) << value;
    // Each value keeps the QSO face but is drawn smaller than the style's size, so it fits its
    // cell.
    EXPECT_LT(texts[0].font.height, FontHeight(app.qsoStyle.size)) << value;
    EXPECT_GE(texts[0].a, 0) << value;
    EXPECT_LE(texts[0].a, 350) << value;
  }
  // The built-in captions, the first and the fifth on two lines each, in the block's font.
  for (const char* caption :
       {"Confirming", "QSO with", "Date (Z)", "UTC", "Freq/2XMode", "Pwr", "Out", "Report"}) {
    const auto texts = s.Texts(caption);
    ASSERT_EQ(texts.size(), 1u) << caption;
    EXPECT_EQ(texts[0].font.face, std::string(card.m_blockStyle.face.view())) << caption;
  }
}

TEST_F(LabelComposerTest, OneLabelCarriesAGroupOfSeveralQsos) {
  card.m_qsosPerCard = 3;
  // With three QSOs per card, a run of one call is cut at three: the four DL1AA give a group of 3
  // and one of 1, G4BB starts at QSO 4, and the last DL1AA is a group of its own.
  AddCalls({"DL1AA", "DL1AA", "DL1AA", "DL1AA", "G4BB", "DL1AA"});
  // Groups: 3 x DL1AA, DL1AA, G4BB, DL1AA.
  EXPECT_EQ(LabelCount(card, app.qsos), 4);
  const LabelLayout sheet{FindLabelSheet("letter-2x10"), 1};
  const auto places = Places(sheet, 1);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0][2], 0);
  EXPECT_EQ(places[0][3], 3);
  EXPECT_EQ(places[1][3], 1);
  EXPECT_EQ(places[2][2], 4);

  RecordingSurface s;
  // On the roll, page 1 is the first label, which carries the 3-QSO group, each DL1AA on its own
  // row.
  DrawLabelPage(s, card, app.qsos, app.qsoStyle, {}, 1);
  const auto calls = s.Texts("DL1AA");
  ASSERT_EQ(calls.size(), 3u);
  // Three rows, one below the other.
  EXPECT_GT(calls[0].b, calls[1].b);
  EXPECT_GT(calls[1].b, calls[2].b);
  // The lowest row's text, measured down by its font height, still ends inside the 94-unit label.
  EXPECT_GE(calls[2].b - calls[2].font.height, -94);
}

TEST_F(LabelComposerTest, ALabelWithoutPowerHasFiveColumns) {
  // With " " as the second argument, the QSO has no power: the label drops the Pwr caption and
  // draws no blank text, while the report is still drawn.
  AddQsos(1, " ");
  RecordingSurface s;
  DrawLabelPage(s, card, app.qsos, app.qsoStyle, {}, 1);
  EXPECT_TRUE(s.Texts("Pwr").empty());
  EXPECT_EQ(s.Texts(" ").size(), 0u);
  EXPECT_EQ(s.Texts("599").size(), 1u);
}

}  // namespace
}  // namespace carteo
