#include "render/label_sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace carteo {

namespace {

constexpr int kInch = 2540;  // hundredths of a millimetre
constexpr LabelSize kLetter = {8 * kInch + kInch / 2, 11 * kInch};
constexpr LabelSize kA4 = {21000, 29700};
constexpr int kLabelHeightMm = 2400;

// Sheets whose labels hold at least a 24 x 89 mm label; the wide one also a 24 x 102 mm label.
constexpr LabelSheet kSheets[] = {
    // 1 x 4 in labels, 2 across and 10 down.
    {"letter-2x10", kLetter, {4 * kInch, kInch}, 2, 10, 397, kInch / 2, 10636, kInch},
    // 1-1/3 x 4 in labels, 2 across and 7 down.
    {"letter-2x7", kLetter, {4 * kInch, 3387}, 2, 7, 397, 2117, 10636, 3387},
    // 33.9 x 99.1 mm labels, 2 across and 8 down.
    {"a4-2x8", kA4, {9910, 3390}, 2, 8, 465, 1290, 10160, 3390},
    // 38.1 x 99.1 mm labels, 2 across and 7 down.
    {"a4-2x7", kA4, {9910, 3810}, 2, 7, 465, 1515, 10160, 3810},
    // 37 x 105 mm labels from edge to edge, 2 across and 8 down.
    {"a4-2x8-wide", kA4, {10500, 3700}, 2, 8, 0, 50, 10500, 3700},
};

}  // namespace

LabelSize LabelSizeOf(const CardTemplate& card) {
  const bool wide = card.m_blockLabel != 0 && card.m_blockLabel != 1;
  return {wide ? 10200 : 8900, kLabelHeightMm};
}

std::span<const LabelSheet> LabelSheets() {
  return kSheets;
}

const LabelSheet* FindLabelSheet(std::string_view name) {
  const auto it = std::ranges::find(kSheets, name, &LabelSheet::name);
  return it == std::end(kSheets) ? nullptr : &*it;
}

int LabelsPerSheet(const LabelSheet& sheet) {
  return sheet.columns * sheet.rows;
}

bool LabelFits(const LabelSheet& sheet, LabelSize size) {
  return sheet.label.width >= size.width && sheet.label.height >= size.height;
}

std::string LabelSheetList() {
  std::string out;
  for (const LabelSheet& s : kSheets) {
    char line[160];
    std::snprintf(line, sizeof line, "%-12s %s, %d x %d labels of %.1f x %.1f mm\n",
                  std::string(s.name).c_str(), s.paper == kLetter ? "Letter" : "A4", s.columns,
                  s.rows, s.label.height / 100.0, s.label.width / 100.0);
    out += line;
  }
  return out;
}

int LabelUnits(int hundredthsOfMm) {
  return static_cast<int>((static_cast<std::int64_t>(hundredthsOfMm) * 100 + kInch / 2) / kInch);
}

}  // namespace carteo
