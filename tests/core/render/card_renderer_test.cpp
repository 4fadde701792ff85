#include "render/card_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "base/fixed_text.h"
#include "base/text_encoding.h"
#include "model/dib.h"
#include "support/render_fixture.h"

namespace carteo {
namespace {

struct Seg {
  int x1, y1, x2, y2;
  friend bool operator==(const Seg&, const Seg&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Seg& s) {
    return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
  }
};

std::vector<Seg> Lines(const RecordingSurface& s, const Pen& pen) {
  std::vector<Seg> out;
  for (const DrawnCall& c : s.Of(DrawnCall::kLine)) {
    if (c.pen == pen) out.push_back({c.a, c.b, c.c, c.d});
  }
  return out;
}

const Pen kStock = {Colour{0}, 0};
const Pen kRule = {Colour{0}, 1};

class CardRendererTest : public RenderTest {
 protected:
  // The `count` QSOs of the list from `first` on.
  std::span<const QsoRecord> Qsos(int first, int count = 1) const {
    return {app.qsos.records + first, static_cast<std::size_t>(count)};
  }
  // Draws the card at (100, -400) the way a page does, with the QSO at `qso` when it is 0 or more.
  RecordingSurface Draw(int qso = -1, const Dib* wallpaper = nullptr) {
    return DrawWith(qso < 0 ? std::span<const QsoRecord>() : Qsos(qso), wallpaper);
  }
  RecordingSurface DrawWith(std::span<const QsoRecord> qsos, const Dib* wallpaper = nullptr) {
    RecordingSurface s;
    CardRenderer(card, CardResources{wallpaper}, app.qsoStyle).DrawCard(s, 100, -400, qsos);
    return s;
  }
};

TEST(FontHeight, PointsBecomeUnitsTruncated) {
  const struct {
    int points, units;
  } cases[] = {{12, 16},
               {14, 19},
               {120, 166},
               {1, 1},
               {0, 0},
               {-14, -19},
               {2147483647, 2147483647},
               {-2147483647 - 1, -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(FontHeight(c.points), c.units) << c.points << " points";
}

TEST_F(CardRendererTest, MakesTheSevenFonts) {
  app.qsoStyle.face = "Courier New";
  app.qsoStyle.size = 10;
  app.qsoStyle.weight = 700;
  app.qsoStyle.italic = 0x100;  // only the low byte counts
  card.m_addrStyle.italic = 1;
  card.m_extraStyle.weight = 123;
  const CardFonts f = CardFontsOf(card, app.qsoStyle);
  EXPECT_EQ(f.call, (FontSpec{"Courier New", 166, 800, false, 0}));
  EXPECT_EQ(f.address, (FontSpec{"Times New Roman", 19, 400, true, kFamilyRoman}));
  EXPECT_EQ(f.block, (FontSpec{"Arial", 16, 400, false, kFamilyRoman}));
  EXPECT_EQ(f.greeting73, (FontSpec{"Times New Roman", 16, 400, false, kFamilyRoman}));
  EXPECT_EQ(f.pseTnx, (FontSpec{"Times New Roman", 16, 400, false, kFamilyRoman}));
  EXPECT_EQ(f.extra, (FontSpec{"Times New Roman", 19, 123, false, kFamilyRoman}));
  EXPECT_EQ(f.qso, (FontSpec{"Courier New", 13, 700, false, kFamilyRoman}));
}

TEST_F(CardRendererTest, ColumnLayoutFollowsThePowerMarker) {
  AddQsos(1, " ");
  AddQsos(1, " ");
  AddQsos(1, "");
  AddQsos(1, "  ");
  AddQsos(1, " ");
  const struct {
    int first, count;
    BlockColumns want;
    const char* name;
  } cases[] = {{0, 1, kFiveColumns, "one blank"},
               {2, 1, kSixColumns, "empty"},
               {3, 1, kSixColumns, "two blanks"},
               {0, 0, kSixColumns, "no QSO"},
               {0, 2, kFiveColumns, "every QSO of the card without power"},
               {1, 2, kSixColumns, "one QSO of the card with an empty power"},
               {3, 2, kSixColumns, "one QSO of the card with a power"}};
  for (const auto& c : cases) EXPECT_EQ(ColumnsFor(card, Qsos(c.first, c.count)), c.want) << c.name;
}

TEST_F(CardRendererTest, QsosPerCardOutsideOneToSixAreClamped) {
  const struct {
    std::int32_t stored;
    int rows;
  } cases[] = {{1, 1}, {3, 3}, {6, 6}, {0, 1}, {-4, 1}, {7, 6}, {2147483647, 6}};
  for (const auto& c : cases) {
    card.m_qsosPerCard = c.stored;
    EXPECT_EQ(QsosPerCard(card), c.rows) << c.stored;
  }
}

// The block of a card of several QSOs: the caption row and the first QSO row stand where they
// stand on a card of one; each further row is 40 units lower, and the fill, the border and the
// column lines reach down to the last row.
TEST_F(CardRendererTest, SeveralQsosGrowTheBlockDownwardOneRowEach) {
  const struct {
    int perCard, qsos;
    int bottom;
    std::vector<int> rowLines;  // the middle line and the lines between QSO rows
    const char* name;
  } cases[] = {
      {1, 1, -350, {-310}, "one QSO, as always"},
      {3, 3, -430, {-310, -350, -390}, "three QSOs"},
      {3, 2, -430, {-310, -350, -390}, "three rows, two QSOs"},
      {3, 0, -430, {-310, -350, -390}, "three rows, no QSO"},
      {6, 6, -550, {-310, -350, -390, -430, -470, -510}, "six QSOs"},
  };
  AddQsos(6);
  for (const auto& c : cases) {
    card.m_qsosPerCard = c.perCard;
    const RecordingSurface s = DrawWith(Qsos(0, c.qsos));
    const auto fills = s.Of(DrawnCall::kFill);
    ASSERT_EQ(fills.size(), 2u) << c.name;
    EXPECT_EQ(std::vector<int>({fills[1].a, fills[1].b, fills[1].c, fills[1].d}),
              std::vector<int>({125, c.bottom, 625, -270}))
        << c.name;
    std::vector<Seg> rules = {{125, c.bottom, 625, c.bottom},
                              {625, c.bottom, 625, -270},
                              {625, -270, 125, -270},
                              {125, -270, 125, c.bottom}};
    for (int y : c.rowLines) rules.push_back({125, y, 625, y});
    for (int x : {235, 315, 375, 505, 560}) rules.push_back({x, c.bottom, x, -270});
    EXPECT_EQ(Lines(s, kRule), rules) << c.name;
    // The captions keep their row; QSO k's values are centred in row k, 40 units apart, in the
    // same columns.
    ASSERT_EQ(s.Texts("Report").size(), 1u) << c.name;
    EXPECT_EQ(s.Texts("Report")[0].b, -287) << c.name;
    for (int k = 0; k < 6; ++k) {
      const auto call = s.Texts(testing::Numbered("Q", k + 1));
      ASSERT_EQ(call.size(), k < c.qsos ? 1u : 0u) << c.name << ", QSO " << k + 1;
      if (call.empty()) continue;
      EXPECT_EQ(call[0].a, 172) << c.name << ", QSO " << k + 1;
      EXPECT_EQ(call[0].b, -327 - 40 * k) << c.name << ", QSO " << k + 1;
    }
    EXPECT_EQ(s.Texts("599").size(), static_cast<std::size_t>(c.qsos)) << c.name;
  }
}

TEST_F(CardRendererTest, ACardShowsNoMoreQsosThanItsRows) {
  AddQsos(4);
  card.m_qsosPerCard = 3;
  const RecordingSurface s = DrawWith(Qsos(0, 4));
  EXPECT_EQ(s.Texts("599").size(), 3u);
  EXPECT_TRUE(s.Texts("Q4").empty());
}

TEST_F(CardRendererTest, SeveralQsosTakeFiveColumnsOnlyWhenNoneHasAPower) {
  AddQsos(2, " ");
  AddQsos(1, "5");
  card.m_qsosPerCard = 3;
  const struct {
    int count;
    bool power;
  } cases[] = {{2, false}, {3, true}};
  for (const auto& c : cases) {
    const RecordingSurface s = DrawWith(Qsos(0, c.count));
    EXPECT_EQ(s.Texts("Pwr").size(), c.power ? 1u : 0u) << c.count;
    // With the power column, the QSOs without power leave their power cell empty.
    EXPECT_EQ(s.Texts(" ").size(), c.power ? 2u : 0u) << c.count;
    ASSERT_EQ(s.Texts("Q2").size(), 1u) << c.count;
    EXPECT_EQ(s.Texts("Q2")[0].a, c.power ? 125 + (110 - 16) / 2 : 125 + (121 - 16) / 2) << c.count;
  }
}

TEST_F(CardRendererTest, DefaultCardGeometry) {
  const RecordingSurface s = Draw();
  // The card's fill comes first, then its outline; the block's fill is the second fill.
  const auto fills = s.Of(DrawnCall::kFill);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(std::vector<int>({fills[0].a, fills[0].b, fills[0].c, fills[0].d}),
            std::vector<int>({100, -400, 650, -50}));
  EXPECT_EQ(fills[0].color, Colour{0x00FFF0E0u});
  EXPECT_EQ(std::vector<int>({fills[1].a, fills[1].b, fills[1].c, fills[1].d}),
            std::vector<int>({125, -350, 625, -270}));
  EXPECT_EQ(fills[1].color, Colour{0x00F0FFFFu});
  EXPECT_EQ(s.calls[1].kind, DrawnCall::kLine);
  EXPECT_EQ(Lines(s, kStock), (std::vector<Seg>{{100, -400, 650, -400},
                                                {650, -400, 650, -50},
                                                {650, -50, 100, -50},
                                                {100, -50, 100, -400}}));
  // Border, middle line at -310, then the column lines at 110, 190, 250, 380 and 435.
  EXPECT_EQ(Lines(s, kRule), (std::vector<Seg>{{125, -350, 625, -350},
                                               {625, -350, 625, -270},
                                               {625, -270, 125, -270},
                                               {125, -270, 125, -350},
                                               {125, -310, 625, -310},
                                               {235, -350, 235, -270},
                                               {315, -350, 315, -270},
                                               {375, -350, 375, -270},
                                               {505, -350, 505, -270},
                                               {560, -350, 560, -270}}));
  EXPECT_TRUE(s.Of(DrawnCall::kRoundRect).empty());
  EXPECT_TRUE(s.Of(DrawnCall::kDib).empty());

  struct Want {
    const char* text;
    int x, y;
    Colour color;
    int height;
  } texts[] = {
      {"N0CALL", 118, -100, Colour{0x80}, 166},
      {"Chris Q Sample", 500, -60, Colour{0x800000}, 19},
      {"123 E. Main St.", 500, -79, Colour{0x800000}, 19},
      {"Normal, IL 12345", 500, -98, Colour{0x800000}, 19},
      {"", 500, -117, Colour{0x800000}, 19},  // an empty fourth line is written empty in its place
      // Captions in the upper row (by + 35 to by + 75), 8 units a character.
      {"Confirming", 140, -275, Colour{0}, 16},
      {"QSO with", 148, -291, Colour{0}, 16},
      {"Date (Z)", 243, -287, Colour{0}, 16},
      {"UTC", 333, -287, Colour{0}, 16},
      {"Freq/2XMode", 396, -287, Colour{0}, 16},
      {"Pwr", 520, -275, Colour{0}, 16},
      {"Out", 520, -291, Colour{0}, 16},
      {"Report", 568, -287, Colour{0}, 16},
      {"73,", 130, -370, Colour{0}, 16},
      {"Tnx  QSL  Pse", 540, -370, Colour{0}, 16},
  };
  const auto drawn = s.Of(DrawnCall::kText);
  ASSERT_EQ(drawn.size(), std::size(texts));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Want& w = texts[i];
    EXPECT_EQ(drawn[i].text, w.text) << i;
    EXPECT_EQ(drawn[i].a, w.x) << w.text;
    EXPECT_EQ(drawn[i].b, w.y) << w.text;
    EXPECT_EQ(drawn[i].color, w.color) << w.text;
    EXPECT_EQ(drawn[i].font.height, w.height) << w.text;
  }
}

TEST_F(CardRendererTest, CentredTextsMoveLeftByHalfTheirWidth) {
  card.m_call = "K1";  // 2 x 83 = 166 units wide
  card.m_callPos = {275, 300};
  card.m_callCentered = 1;
  card.m_extras[0].text = "abc";  // 3 x 9 = 27 wide, half is 13
  card.m_extras[1].text = "left";
  card.m_extras[1].centered = 0;
  card.m_extras[1].pos = {-40, 400};  // outside the card: drawn where it falls
  card.m_extras[2].pos = {0, 0};      // empty text: nothing, whatever its place
  const RecordingSurface s = Draw();
  ASSERT_EQ(s.Texts("K1").size(), 1u);
  EXPECT_EQ(s.Texts("K1")[0].a, 100 + 192);
  ASSERT_EQ(s.Texts("abc").size(), 1u);
  EXPECT_EQ(s.Texts("abc")[0].a, 100 + 275 - 13);
  EXPECT_EQ(s.Texts("abc")[0].b, -400 + 170);
  ASSERT_EQ(s.Texts("left").size(), 1u);
  EXPECT_EQ(s.Texts("left")[0].a, 60);
  EXPECT_EQ(s.Texts("left")[0].b, 0);
  // The card's 15 texts and the two extra lines; no empty extra line is written.
  EXPECT_EQ(s.Of(DrawnCall::kText).size(), 17u);
}

TEST_F(CardRendererTest, AddressLinesStackByTheFontHeight) {
  card.m_addrStyle.size = 20;  // 27 units
  card.m_addrLines[0] = "";
  const RecordingSurface s = Draw();
  std::vector<int> ys;
  for (const DrawnCall& c : s.Of(DrawnCall::kText)) {
    if (c.font.height == 27) ys.push_back(c.b);
  }
  EXPECT_EQ(ys, (std::vector<int>{-60, -87, -114, -141}));
}

TEST_F(CardRendererTest, QsoValuesInTheLowerRowInTheQsoFont) {
  app.qsoStyle.color = Colour{0x0000FF};
  AddQsos(1);
  const RecordingSurface s = Draw(0);
  const struct {
    const char* text;
    int x;
  } values[] = {{"Q1", 172},         // 0..110, 16 wide
                {"5-Mar-02", 243},   // 110..190
                {"12:34", 325},      // 190..250
                {"14.025 CW", 404},  // 250..380
                {"100", 520},        // 380..435
                {"599", 580}};       // 435..500
  for (const auto& v : values) {
    const auto t = s.Texts(v.text);
    ASSERT_EQ(t.size(), 1u) << v.text;
    EXPECT_EQ(t[0].a, v.x) << v.text;
    EXPECT_EQ(t[0].b, -327) << v.text;  // by - 5 to by + 35, centred
    EXPECT_EQ(t[0].color, Colour{0x0000FFu}) << v.text;
    EXPECT_EQ(t[0].font, (FontSpec{"Times New Roman", 16, 400, false, kFamilyRoman})) << v.text;
  }
}

TEST_F(CardRendererTest, NoPowerGivesFiveColumns) {
  AddQsos(1, " ");
  const RecordingSurface s = Draw(0);
  std::vector<int> verticals;
  for (const Seg& l : Lines(s, kRule)) {
    if (l.x1 == l.x2 && l.x1 != 125 && l.x1 != 625) verticals.push_back(l.x1 - 125);
  }
  EXPECT_EQ(verticals, (std::vector<int>{121, 212, 283, 424}));
  EXPECT_TRUE(s.Texts("Pwr").empty());
  EXPECT_TRUE(s.Texts(" ").empty());  // the power is not written
  // The last caption and the report span 424 to 500.
  ASSERT_EQ(s.Texts("Report").size(), 1u);
  EXPECT_EQ(s.Texts("Report")[0].a, 125 + 424 + (76 - 48) / 2);
  ASSERT_EQ(s.Texts("599").size(), 1u);
  EXPECT_EQ(s.Texts("599")[0].a, 125 + 424 + (76 - 24) / 2);
  ASSERT_EQ(s.Texts("Q1").size(), 1u);
  EXPECT_EQ(s.Texts("Q1")[0].a, 125 + (121 - 16) / 2);
}

TEST_F(CardRendererTest, EmptyPowerKeepsSixColumnsWithAnEmptyCell) {
  AddQsos(1, "");
  const RecordingSurface s = Draw(0);
  EXPECT_EQ(Lines(s, kRule).size(), 10u);
  ASSERT_EQ(s.Texts("Pwr").size(), 1u);
  ASSERT_EQ(s.Texts("").size(), 2u);  // the empty fourth address line and the empty power
  EXPECT_EQ(s.Texts("")[1].a, 125 + 380 + 55 / 2);
}

TEST_F(CardRendererTest, LabelModesDrawOnlyTheRoundedBox) {
  const struct {
    BlockLabelMode mode;
    int width;
    int perCard;
  } cases[] = {{1, 350, 1}, {2, 400, 1}, {-3, 400, 1}, {1, 350, 3}, {2, 400, 6}};
  for (const auto& c : cases) {
    card.m_blockLabel = c.mode;
    card.m_qsosPerCard = c.perCard;
    const RecordingSurface s = Draw();
    const auto boxes = s.Of(DrawnCall::kRoundRect);
    ASSERT_EQ(boxes.size(), 1u) << c.mode;
    EXPECT_EQ(std::vector<int>({boxes[0].a, boxes[0].b, boxes[0].c, boxes[0].d}),
              std::vector<int>({125, -350, 125 + c.width, -350 + 93}))
        << c.mode;
    EXPECT_EQ(boxes[0].corner, 30);
    EXPECT_EQ(boxes[0].pen, kStock);
    EXPECT_TRUE(Lines(s, kRule).empty()) << c.mode;
    EXPECT_EQ(s.Of(DrawnCall::kFill).size(), 1u) << c.mode;  // the card's fill only
    EXPECT_TRUE(s.Texts("Report").empty()) << c.mode;
  }
}

TEST_F(CardRendererTest, DisabledBlockStillCarriesTheValues) {
  card.m_blockDisabled = 1;
  AddQsos(3);
  for (int perCard : {1, 3}) {
    card.m_qsosPerCard = perCard;
    const RecordingSurface s = DrawWith(Qsos(0, perCard));
    EXPECT_TRUE(Lines(s, kRule).empty()) << perCard;
    EXPECT_EQ(s.Of(DrawnCall::kFill).size(), 1u) << perCard;
    EXPECT_TRUE(s.Texts("Report").empty()) << perCard;
    EXPECT_TRUE(s.Texts("Confirming").empty()) << perCard;
    for (int k = 0; k < perCard; ++k) {
      const auto call = s.Texts(testing::Numbered("Q", k + 1));
      ASSERT_EQ(call.size(), 1u) << perCard;
      EXPECT_EQ(call[0].b, -327 - 40 * k) << perCard;
      EXPECT_EQ(call[0].font.face, "Times New Roman") << perCard;
    }
  }
}

TEST_F(CardRendererTest, UnfilledBlockAndNoOutline) {
  card.m_blockFilled = 0;
  card.m_cardOutline = 0;
  const RecordingSurface s = Draw();
  EXPECT_EQ(s.Of(DrawnCall::kFill).size(), 1u);
  EXPECT_TRUE(Lines(s, kStock).empty());
  EXPECT_EQ(Lines(s, kRule).size(), 10u);
}

// A 2 x 1 bitmap, 24 bits per pixel.
std::string TinyBmp() {
  std::string b = "BM";
  const auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // File header: size, reserved words, pixel offset.
  for (std::uint32_t v : {14u + 40u + 8u, 0u, 54u}) put(v, 4);
  // Info header: size, width, height, planes and bit count, compression, image size, the rest 0.
  for (std::uint32_t v : {40u, 2u, 1u, 1u | (24u << 16), 0u, 8u, 0u, 0u, 0u, 0u}) put(v, 4);
  // One row: red, green, padding to 4 bytes.
  put(0x0000FF, 3);
  put(0x00FF00, 3);
  put(0, 2);
  return b;
}

TEST_F(CardRendererTest, ALineBreakBreaksACaptionInEveryCell) {
  for (int i = 0; i < kBlockColumns; ++i) card.m_blockText[i] = "A\nB";
  const RecordingSurface s = Draw();
  EXPECT_EQ(s.Texts("A").size(), 6u);
  EXPECT_EQ(s.Texts("B").size(), 6u);
  // Cells 1 and 5 wrap between words as they always did; the others keep a caption without a
  // line break on one line, however narrow the cell.
  card.m_blockText[0] = card.m_blockText[1] = "Wide Words Here";
  const RecordingSurface wrapped = Draw();
  EXPECT_EQ(wrapped.Texts("Wide Words Here").size(), 1u);
  EXPECT_EQ(wrapped.Texts("Wide Words").size(), 1u);
  EXPECT_EQ(wrapped.Texts("Here").size(), 1u);
}

TEST_F(CardRendererTest, ColumnsShowTheirChosenFieldsInEveryRow) {
  card.m_qsosPerCard = 2;
  card.m_blockFields[3] = "BAND";
  card.m_blockFields[4] = "NAME";
  QsoFields first, second;
  first.Set(QsoField::kName, "Ann");
  first.Set(QsoField::kFreq, "7.01");
  second.Set(QsoField::kName, "Bob");
  ASSERT_TRUE(app.qsos.Append({"Q1", "d", "t", "14.025 CW", " ", "r"}, first));
  ASSERT_TRUE(app.qsos.Append({"Q1", "d", "t", "14.025 CW", " ", "r"}, second));
  const RecordingSurface s = DrawWith(Qsos(0, 2));
  // The fifth column shows a name, not the power, so no power doesn't take it away.
  EXPECT_EQ(s.Texts("Ann").size(), 1u);
  EXPECT_EQ(s.Texts("Bob").size(), 1u);
  ASSERT_EQ(s.Texts("40m").size(), 1u);
  ASSERT_EQ(s.Texts("20m").size(), 1u);
  EXPECT_EQ(s.Texts("40m")[0].b - s.Texts("20m")[0].b, kBlockRowHeight);
  EXPECT_TRUE(s.Texts("14.025 CW").empty());
}

TEST_F(CardRendererTest, AValueTooWideForItsColumnIsDrawnSmallerThenCut) {
  // The power column is 55 wide; the QSO font's cell is 16, so a character is 8 wide.
  const struct {
    const char* power;
    int height;
    const char* shown;
  } cases[] = {{"100 W", 16, "100 W"},                               // 40 wide: as it is
               {"100% EFLW", 12, "100% EFLW"},                       // 72: at 55/72 of the height
               {"1000 W into a dipole", 12, "1000 W i\xE2\x80\xA6"}};  // at 70%, then cut
  for (const auto& c : cases) {
    app.qsos.Clear();
    ASSERT_TRUE(app.qsos.Append({"Q1", "d", "t", "f", c.power, "r"}));
    const RecordingSurface s = Draw(0);
    const auto t = s.Texts(c.shown);
    ASSERT_EQ(t.size(), 1u) << c.power;
    EXPECT_EQ(t[0].font.height, c.height) << c.power;
    EXPECT_GE(t[0].a, 100 + 25 + 380) << c.power;
    EXPECT_LE(
        t[0].a + RecordingSurface::CharWidth(t[0].font) * static_cast<int>(Utf8Length(c.shown)),
        100 + 25 + 435)
        << c.power;
  }
}

TEST_F(CardRendererTest, TextsReachTheSurfaceInUtf8WithTheirPlaceholdersFilled) {
  card.m_extras[0].text = "Caf\xE9 ${NAME}";
  card.m_extras[1].text = "via ${QSL_VIA}";
  card.m_addrLines[1] = "${QTH}";
  StoreCardText(card, card.m_extras[2].text, "\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9");
  QsoFields fields;
  fields.Set(QsoField::kName, "\xC5\x81ukasz");
  ASSERT_TRUE(app.qsos.Append({"Q1", "d", "t", "f", "p", "r"}, fields));
  const RecordingSurface s = Draw(0);
  EXPECT_EQ(s.Texts("Caf\xC3\xA9 \xC5\x81ukasz").size(), 1u);
  EXPECT_EQ(s.Texts("\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9").size(), 1u);
  EXPECT_TRUE(s.Texts("via ").empty());
  // An address line whose field is empty keeps its place, drawn empty, as the empty fourth line.
  EXPECT_EQ(s.Texts("").size(), 2u);
  // Without a QSO the placeholders show as they are written, so the design can be seen.
  const RecordingSurface design = Draw();
  EXPECT_EQ(design.Texts("via ${QSL_VIA}").size(), 1u);
}

TEST_F(CardRendererTest, PicturesStandAtTheirPlacesAndAMissingOneIsMarked) {
  const std::string bmp = TinyBmp();
  MemoryReader in(bmp);
  Dib logo;
  ASSERT_TRUE(logo.LoadBmp(in, messages));
  card.m_pictures[0] = {"logo.bmp", {20, 330}, {100, 80}};
  card.m_pictures[2] = {"gone.png", {400, 200}, {50, 60}};
  CardResources resources;
  resources.pictures[0] = &logo;
  RecordingSurface s;
  CardRenderer(card, resources, app.qsoStyle).DrawCard(s, 100, -400, {});
  const auto dibs = s.Of(DrawnCall::kDib);
  ASSERT_EQ(dibs.size(), 1u);
  EXPECT_EQ((std::vector<int>{dibs[0].a, dibs[0].b, dibs[0].c, dibs[0].d}),
            (std::vector<int>{120, -70, 100, -80}));
  const auto missing = s.Of(DrawnCall::kMissingPicture);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ((std::vector<int>{missing[0].a, missing[0].b, missing[0].c, missing[0].d}),
            (std::vector<int>{500, -200, 550, -260}));
  // Over the card's colour, under every text.
  const auto at = [&](DrawnCall::Kind kind) {
    return std::find_if(s.calls.begin(), s.calls.end(),
                        [&](const DrawnCall& c) { return c.kind == kind; }) -
           s.calls.begin();
  };
  EXPECT_LT(at(DrawnCall::kFill), at(DrawnCall::kDib));
  EXPECT_LT(at(DrawnCall::kDib), at(DrawnCall::kText));
}

TEST_F(CardRendererTest, TheQrCodeFillsItsSquare) {
  card.m_qrCode = 1;
  card.m_qrCodePos = {400, 300};
  card.m_qrCodeSize = 118;
  AddQsos(1);
  const RecordingSurface s = Draw(0);
  // A white square, then the dark modules inside it.
  const auto fills = s.Of(DrawnCall::kFill);
  const auto square = std::find_if(fills.begin(), fills.end(), [](const DrawnCall& c) {
    return c.a == 500 && c.d == -100 && c.c == 618 && c.b == -218;
  });
  ASSERT_NE(square, fills.end());
  EXPECT_EQ(square->color, Colour{0xFFFFFF});
  int dark = 0;
  for (auto it = square + 1; it != fills.end(); ++it) {
    if (it->color != Colour{0}) continue;
    ++dark;
    EXPECT_GE(it->a, 500);
    EXPECT_LE(it->c, 618);
    EXPECT_LE(it->d, -100);
    EXPECT_GE(it->b, -218);
  }
  EXPECT_GT(dark, 20);
}

TEST_F(CardRendererTest, WallpaperCoversTheCardUprightWhenLoaded) {
  const std::string bmp = TinyBmp();
  MemoryReader in(bmp);
  Dib wallpaper;
  ASSERT_TRUE(wallpaper.LoadBmp(in, messages));
  EXPECT_TRUE(Draw().Of(DrawnCall::kDib).empty());

  const RecordingSurface s = Draw(-1, &wallpaper);
  const auto dibs = s.Of(DrawnCall::kDib);
  ASSERT_EQ(dibs.size(), 1u);
  EXPECT_EQ(std::vector<int>({dibs[0].a, dibs[0].b, dibs[0].c, dibs[0].d}),
            std::vector<int>({100, -50, 550, -350}));
  EXPECT_EQ(dibs[0].dib, &wallpaper);
  // Over the card's fill, under its outline.
  EXPECT_EQ(s.calls[0].kind, DrawnCall::kFill);
  EXPECT_EQ(s.calls[1].kind, DrawnCall::kDib);
  EXPECT_EQ(s.calls[2].kind, DrawnCall::kLine);

  // A file that opened but held no bitmap is handed over all the same and draws nothing.
  wallpaper.ReleaseAll();
  EXPECT_TRUE(Draw(-1, &wallpaper).Of(DrawnCall::kDib).empty());
}

TEST_F(CardRendererTest, ExtremePositionsSaturate) {
  card.m_callPos = {2147483647, 2147483647};
  card.m_blockPos = {2147483647, -2147483647 - 1};
  card.m_addrStyle.size = -2147483647 - 1;
  AddQsos(1);
  RecordingSurface s;
  CardRenderer(card, {}, app.qsoStyle).DrawCard(s, 2147483647, 2147483647, Qsos(0));
  ASSERT_EQ(s.Texts("N0CALL").size(), 1u);
  EXPECT_EQ(s.Texts("N0CALL")[0].a, 2147483647);
  ASSERT_EQ(s.Texts("Q1").size(), 1u);
  EXPECT_EQ(s.Texts("Q1")[0].a, 2147483647 - 8);  // an empty cell at the limit, text centred on it
}

}  // namespace
}  // namespace carteo
