#include "app/label_args.h"

#include <cstdio>

#include "base/parse_number.h"

namespace carteo {

namespace {
// "24 x 89 mm", a size of hundredths of a millimetre, height first as labels are named.
std::string SizeText(LabelSize size) {
  char text[48];
  std::snprintf(text, sizeof text, "%g x %g mm", size.height / 100.0, size.width / 100.0);
  return text;
}
}  // namespace

std::optional<LabelExportArgs> ParseLabelExportArgs(std::span<const std::string_view> args) {
  LabelExportArgs parsed;
  int names = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--sheet" || arg == "--start") {
      std::optional<std::string>& value = arg == "--sheet" ? parsed.sheet : parsed.start;
      if (value || i + 1 == args.size()) return std::nullopt;
      value = std::string(args[++i]);
    } else if (arg.starts_with("--") || names == 2) {
      return std::nullopt;
    } else if (names++ == 0) {
      parsed.out = std::string(arg);
    } else {
      parsed.templatePath = std::string(arg);
    }
  }
  // "--sheet list" asks for the sheets alone, with or without the names around it (as the usage
  // shows it); a start place is a place on a sheet named.
  parsed.listSheets = parsed.sheet == "list";
  if (parsed.listSheets) return !parsed.start ? std::optional(parsed) : std::nullopt;
  if (names == 0) return std::nullopt;
  return parsed;
}

std::optional<LabelLayout> LabelLayoutOf(const LabelExportArgs& args, std::string* error) {
  LabelLayout layout;
  if (!args.sheet) {
    if (args.start) {
      *error = "--start needs a label sheet (--sheet NAME)";
      return std::nullopt;
    }
    return layout;
  }
  layout.sheet = FindLabelSheet(*args.sheet);
  if (!layout.sheet) {
    *error = "no label sheet is named " + *args.sheet +
             "; carteo --export-labels --sheet list shows them";
    return std::nullopt;
  }
  if (args.start) {
    const int places = LabelsPerSheet(*layout.sheet);
    const auto k = ParseDigits(*args.start);
    if (!k || *k < 1 || *k > places) {
      *error = "--start must be 1 to " + std::to_string(places) + " on label sheet " + *args.sheet;
      return std::nullopt;
    }
    layout.start = *k;
  }
  return layout;
}

std::string LabelFitError(const CardTemplate& card, const LabelLayout& layout) {
  const LabelSize size = LabelSizeOf(card);
  if (!layout.sheet || LabelFits(*layout.sheet, size)) return {};
  return "the " + SizeText(size) + " labels of the template don't fit on label sheet " +
         std::string(layout.sheet->name) + " (" + SizeText(layout.sheet->label) + ")";
}

}  // namespace carteo
