#pragma once
// QSO labels to stick on pre-printed cards: the label's size, which follows the card's label box,
// and the label sheets of Letter and A4 paper they can be printed on. Lengths here are hundredths
// of a millimetre, which hold the sheets' inch and millimetre dimensions alike.

#include <span>
#include <string>
#include <string_view>

#include "model/card_template.h"

namespace carteo {

struct LabelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const LabelSize&, const LabelSize&) = default;
};

// 24 x 89 mm for label mode 1 and without a label mode, 24 x 102 mm for any other mode: the sizes
// of the label box that the card leaves for it.
LabelSize LabelSizeOf(const CardTemplate& card);

// A sheet of labels, filled row by row from its top-left label.
struct LabelSheet {
  std::string_view name;
  LabelSize paper;
  LabelSize label;  // one label of the sheet
  int columns = 0, rows = 0;
  int left = 0, top = 0;       // the top-left label's corner from the paper's
  int pitchX = 0, pitchY = 0;  // from one label's corner to the next one's
};

std::span<const LabelSheet> LabelSheets();
// The sheet of that name; null for a name no sheet has.
const LabelSheet* FindLabelSheet(std::string_view name);
int LabelsPerSheet(const LabelSheet& sheet);
// Whether a label of `size` fits on each label of the sheet.
bool LabelFits(const LabelSheet& sheet, LabelSize size);
// The sheets, one a line with their paper, layout and label size.
std::string LabelSheetList();

// Hundredths of a millimetre as surface units (hundredths of an inch), rounded.
int LabelUnits(int hundredthsOfMm);

}  // namespace carteo
