#pragma once
// The arguments of carteo --export-labels: OUT [TEMPLATE] [--sheet NAME|list] [--start K], read
// without Qt, and the label layout they ask for.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/card_template.h"
#include "render/label_composer.h"

namespace carteo {

struct LabelExportArgs {
  std::string out;                          // may be empty when the sheets are listed
  std::optional<std::string> templatePath;  // nothing: the default card
  std::optional<std::string> sheet;         // nothing: a roll
  std::optional<std::string> start;         // as given, checked against the sheet
  bool listSheets = false;                  // --sheet list: print the sheets and end
};

// Nothing when the arguments don't follow the form: a switch without its value, one given twice,
// a third name. "--sheet list" (without --start) lists the sheets, with OUT and TEMPLATE or without
// them; nothing is then written.
std::optional<LabelExportArgs> ParseLabelExportArgs(std::span<const std::string_view> args);

// The layout of the sheet and start place asked for, or nothing with `error` saying why: a sheet
// no sheet has, a start place off the sheet or given for a roll.
std::optional<LabelLayout> LabelLayoutOf(const LabelExportArgs& args, std::string* error);

// Why the template's labels can't go on the layout's sheet; empty when they can.
std::string LabelFitError(const CardTemplate& card, const LabelLayout& layout);

inline constexpr const char* kNoLabels = "no labels to print: the QSO list is empty";

}  // namespace carteo
