#include "render/label_composer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/saturate.h"
#include "render/card_fields.h"
#include "render/card_renderer.h"
#include "render/page_composer.h"
#include "render/text_layout.h"

namespace carteo {

namespace {

// Space kept free around the table on each side of the label, in units.
constexpr int kLabelMargin = 4;

// The cells of a row, left to right: the field (0 to 5, call to report) and the columns between
// which it stands. Without a power column the report takes the power's place too.
struct Cell {
  int field;
  int from, to;
};
constexpr std::array<Cell, 6> kSixCells = {
    {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}}};
constexpr std::array<Cell, 5> kFiveCells = {
    {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {5, 4, 6}}};

std::span<const Cell> CellsOf(const BlockColumns& columns) {
  if (columns[5] != 0) return kSixCells;
  return kFiveCells;
}

// The block's table, `rows` QSO rows under the caption row, scaled by num / den.
class ScaledTable {
 public:
  ScaledTable(const PlacedLabel& label, int rows) : rows_(rows) {
    const std::int64_t width = kBlockWidth;
    const std::int64_t height = std::int64_t{kBlockRowHeight} * (rows + 1);
    const std::int64_t roomX = std::max(label.width - 2 * kLabelMargin, 1);
    const std::int64_t roomY = std::max(label.height - 2 * kLabelMargin, 1);
    // The smaller of the two ratios roomX / width and roomY / height.
    if (roomX * height <= roomY * width) {
      num_ = roomX, den_ = width;
    } else {
      num_ = roomY, den_ = height;
    }
    left_ = label.left + (label.width - Scale(width)) / 2;
    top_ = label.top - (label.height - Scale(height)) / 2;
  }

  std::int64_t Scale(std::int64_t v) const { return v * num_ / den_; }
  FontSpec Scale(FontSpec font) const {
    font.height = SaturateToInt32(std::max<std::int64_t>(Scale(font.height), 1));
    return font;
  }
  std::int64_t X(int column) const { return left_ + Scale(column); }
  // The top of row `row`, 0 being the caption row; `rows_ + 1` is the table's bottom.
  std::int64_t RowTop(int row) const { return top_ - Scale(std::int64_t{row} * kBlockRowHeight); }
  int rows() const { return rows_; }

  TextBox Box(int fromColumn, int toColumn, int row) const {
    return {SaturateToInt32(X(fromColumn)), SaturateToInt32(RowTop(row + 1)),
            SaturateToInt32(X(toColumn)), SaturateToInt32(RowTop(row))};
  }

 private:
  int rows_;
  std::int64_t num_ = 1, den_ = 1;
  std::int64_t left_ = 0, top_ = 0;
};

void DrawRules(Surface& surface, const ScaledTable& table, const BlockColumns& columns,
               const Pen& pen) {
  const auto line = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    surface.Line(SaturateToInt32(x1), SaturateToInt32(y1), SaturateToInt32(x2), SaturateToInt32(y2),
                 pen);
  };
  const std::int64_t left = table.X(0), right = table.X(kBlockWidth);
  const std::int64_t top = table.RowTop(0), bottom = table.RowTop(table.rows() + 1);
  for (int row = 0; row <= table.rows() + 1; ++row) {
    line(left, table.RowTop(row), right, table.RowTop(row));
  }
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    if (column == 0 || columns[column] != 0) {
      line(table.X(columns[column]), bottom, table.X(columns[column]), top);
    }
  }
}

}  // namespace

int LabelCount(const CardTemplate& card, const QsoList& qsos) {
  return CardCount(card, qsos);
}

int LabelPageCount(const CardTemplate& card, const QsoList& qsos, const LabelLayout& layout) {
  const std::int64_t labels = LabelCount(card, qsos);
  if (labels <= 0) return 0;
  if (!layout.sheet) return static_cast<int>(labels);
  const std::int64_t perSheet = LabelsPerSheet(*layout.sheet);
  const std::int64_t skipped = std::clamp<std::int64_t>(layout.start - 1, 0, perSheet - 1);
  return static_cast<int>((labels + skipped + perSheet - 1) / perSheet);
}

LabelSize LabelPageSize(const CardTemplate& card, const LabelLayout& layout) {
  return layout.sheet ? layout.sheet->paper : LabelSizeOf(card);
}

std::vector<PlacedLabel> LabelsOnPage(const CardTemplate& card, const QsoList& qsos,
                                      const LabelLayout& layout, int page) {
  std::vector<PlacedLabel> placed;
  const int labels = LabelCount(card, qsos);
  const LabelSize size = LabelSizeOf(card);
  const int width = LabelUnits(size.width), height = LabelUnits(size.height);
  const int perPage = layout.sheet ? LabelsPerSheet(*layout.sheet) : 1;
  const int skipped = layout.sheet ? std::clamp(layout.start - 1, 0, perPage - 1) : 0;
  if (page < 1 || page > LabelPageCount(card, qsos, layout)) return placed;
  // The label that each place of the page takes, counted over every page's places.
  const int firstPlace = (page - 1) * perPage;
  int qso = CardStart(card, qsos, firstPlace - skipped);
  for (int place = 0; place < perPage; ++place) {
    const int label = firstPlace + place - skipped;
    if (label < 0) continue;
    if (label >= labels) break;
    const int end = CardEnd(card, qsos, qso);
    PlacedLabel p{0, 0, width, height, {qso, end - qso}};
    if (layout.sheet) {
      const LabelSheet& s = *layout.sheet;
      // The label stands in the middle of the sheet's label.
      const int column = place % s.columns, row = place / s.columns;
      p.left = LabelUnits(s.left + column * s.pitchX + (s.label.width - size.width) / 2);
      p.top = -LabelUnits(s.top + row * s.pitchY + (s.label.height - size.height) / 2);
    }
    placed.push_back(p);
    qso = end;
  }
  return placed;
}

void DrawLabel(Surface& surface, const CardTemplate& card, const TextStyle& qsoStyle,
               const PlacedLabel& label, std::span<const QsoRecord> qsos,
               const CountryFile* countries) {
  const ScaledTable table(label, QsosPerCard(card));
  if (qsos.size() > static_cast<std::size_t>(table.rows())) qsos = qsos.first(table.rows());
  const BlockColumns columns = ColumnsFor(card, qsos);
  const CardFieldSource source{card, countries};
  const CardFonts fonts = CardFontsOf(card, qsoStyle);
  if (card.m_blockFilled != 0) {
    surface.FillRect(SaturateToInt32(table.X(0)), SaturateToInt32(table.RowTop(table.rows() + 1)),
                     SaturateToInt32(table.X(kBlockWidth)), SaturateToInt32(table.RowTop(0)),
                     card.m_blockBackground);
  }
  DrawRules(surface, table, columns, Pen{card.m_blockStyle.color, 1});

  // The captions as on the card: the first and the power's, and any that breaks its line, may
  // take two lines.
  const FontSpec captionFont = table.Scale(fonts.block);
  surface.SetTextColor(card.m_blockStyle.color);
  surface.SetFont(captionFont);
  for (const Cell& cell : CellsOf(columns)) {
    std::optional<std::string> caption = CardTextUtf8(card, card.m_blockText[cell.field].view());
    if (!qsos.empty()) caption = ExpandPlaceholders(*caption, qsos.front(), source);
    if (!caption) continue;
    const bool wraps =
        cell.field == 0 || cell.field == 4 || caption->find('\n') != std::string::npos;
    DrawTextInBox(surface, captionFont, *caption,
                  table.Box(columns[cell.from], columns[cell.to], 0),
                  wraps ? TextFormat::kWordBreak : TextFormat::kSingleLine);
  }

  const FontSpec valueFont = table.Scale(fonts.qso);
  surface.SetTextColor(qsoStyle.color);
  surface.SetFont(valueFont);
  for (std::size_t row = 0; row < qsos.size(); ++row) {
    for (const Cell& cell : CellsOf(columns)) {
      DrawFittedText(surface, valueFont,
                     CardFieldValue(card.m_blockFields[cell.field].view(), qsos[row], source),
                     table.Box(columns[cell.from], columns[cell.to], static_cast<int>(row) + 1),
                     kSmallestValuePercent);
    }
  }
}

void DrawLabelPage(Surface& surface, const CardTemplate& card, const QsoList& qsos,
                   const TextStyle& qsoStyle, const LabelLayout& layout, int page,
                   const CountryFile* countries) {
  for (const PlacedLabel& label : LabelsOnPage(card, qsos, layout, page)) {
    const QsoRecord* first = qsos.records + label.qsos.first;
    DrawLabel(surface, card, qsoStyle, label, std::span(first, first + label.qsos.count),
              countries);
  }
}

}  // namespace carteo
