#pragma once
// Pages of QSO labels: one label per card that printing would fill (a QSO, or with several QSOs
// per card the run of consecutive QSOs with the same station), carrying the info block's table of
// captions and values fitted into the label. Either a roll, one label a page of the label's size,
// or a sheet of labels filled row by row from a given place.

#include <span>
#include <vector>

#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/label_sheet.h"
#include "render/surface.h"

namespace carteo {

class CountryFile;

struct LabelLayout {
  const LabelSheet* sheet = nullptr;  // null: a roll, one label a page
  int start = 1;                      // on a sheet: the first place filled, from 1
};

// Labels that the QSOs of the list fill.
int LabelCount(const CardTemplate& card, const QsoList& qsos);
// Pages that the labels take; 0 without labels.
int LabelPageCount(const CardTemplate& card, const QsoList& qsos, const LabelLayout& layout);
// The page's size in hundredths of a millimetre: the label's on a roll, the paper's on a sheet.
LabelSize LabelPageSize(const CardTemplate& card, const LabelLayout& layout);

// One label on a page, in surface units from the page's top-left corner (y upward, so its top is
// 0 or below), with the QSOs it carries.
struct PlacedLabel {
  int left = 0, top = 0, width = 0, height = 0;
  QsoSpan qsos;
};
// The labels of page `page` (from 1), in the order they fill its places.
std::vector<PlacedLabel> LabelsOnPage(const CardTemplate& card, const QsoList& qsos,
                                      const LabelLayout& layout, int page);

// One label: the info block's captions in the block's font and the QSOs' fields in `qsoStyle`,
// the block's table scaled to fit the label with a margin; the country fields from `countries`.
void DrawLabel(Surface& surface, const CardTemplate& card, const TextStyle& qsoStyle,
               const PlacedLabel& label, std::span<const QsoRecord> qsos,
               const CountryFile* countries = nullptr);

// Draws page `page` of the labels of `qsos`.
void DrawLabelPage(Surface& surface, const CardTemplate& card, const QsoList& qsos,
                   const TextStyle& qsoStyle, const LabelLayout& layout, int page,
                   const CountryFile* countries = nullptr);

}  // namespace carteo
