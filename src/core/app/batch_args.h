#pragma once
// The arguments of the batch commands that take some (carteo --import, --export-pdf,
// --export-png, --export-adif), read without Qt so that anything typed on a command line is
// tested and fuzzed directly. Each parser gets the arguments after the command's own switch.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/import_flow.h"
#include "formats/import_options.h"

namespace carteo {

// A batch command's arguments after argv[0], its own switch.
std::vector<std::string_view> ArgumentsAfterSwitch(int argc, const char* const* argv);

struct ImportArgs {
  ImportFormat format = ImportFormat::kAdif;
  std::string file;
  // The ADIF options: QSL sent 'N' with the date and range tests off unless the options say
  // otherwise.
  ImportOptions options = ImportOptions::AdifInitial();
};

// FORMAT FILE [--sent N|P|R|Q|any] [--after YYYYMMDD] [--range FIRST-LAST], FORMAT one of adif,
// yplog, tr, eqf; the options only with adif, the year of --after 1980 to 2099 as in the Import
// Options dialog. Nothing when the arguments don't follow that form.
std::optional<ImportArgs> ParseImportArgs(std::span<const std::string_view> args);

struct ExportArgs {
  std::string out;
  std::optional<std::string> templatePath;  // nothing: the default card
  bool removePrinted = false;               // take the printed QSOs off the list afterwards
};

// OUT [TEMPLATE], and with `mayRemovePrinted` also "--remove-printed" once, in any place;
// nothing for any other form.
std::optional<ExportArgs> ParseExportArgs(std::span<const std::string_view> args,
                                          bool mayRemovePrinted = false);

struct AdifExportArgs {
  std::string out;
  char via = 'B';  // QSL_SENT_VIA: the bureau unless the arguments say otherwise
};

// OUT [--via B|D|E|M]; nothing for any other form.
std::optional<AdifExportArgs> ParseAdifExportArgs(std::span<const std::string_view> args);

}  // namespace carteo
