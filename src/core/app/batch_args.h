#pragma once
// The arguments of the batch commands that take some (carteo --import, --export-pdf,
// --export-png, --export-adif), read without Qt so that anything typed on a command line is
// tested and fuzzed directly. Each parser gets the arguments after the command's own switch.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/import_flow.h"
#include "dialogs/qso_commands.h"
#include "formats/import_options.h"
#include "render/card_pictures.h"
#include "render/paper.h"

namespace carteo {

// A batch command's arguments after argv[0], its own switch.
std::vector<std::string_view> ArgumentsAfterSwitch(int argc, const char* const* argv);

struct ImportArgs {
  ImportFormat format = ImportFormat::kAdif;
  std::string file;
  // The ADIF options: QSL sent 'N' with the date and range tests off unless the options say
  // otherwise.
  ImportOptions options = ImportOptions::AdifInitial();
  bool reprint = false;  // --reprint: QSOs put on paper before are taken again
};

// FORMAT FILE [--sent N|P|R|Q|any] [--after YYYYMMDD] [--range FIRST-LAST], FORMAT one of adif,
// yplog, tr, eqf; the options only with adif, the year of --after 1980 to 2099 as in the Import
// Options dialog. Nothing when the arguments don't follow that form.
// --reprint may stand among the options of any format.
std::optional<ImportArgs> ParseImportArgs(std::span<const std::string_view> args);

struct HistoryArgs {
  std::optional<std::string> day;  // YYYY-MM-DD
};
// [--day YYYY-MM-DD]
std::optional<HistoryArgs> ParseHistoryArgs(std::span<const std::string_view> args);

struct ExportArgs {
  std::string out;
  std::optional<std::string> templatePath;  // nothing: the default card
  bool removePrinted = false;               // take the printed QSOs off the list afterwards
  Paper paper = kLetterPaper;
  int start = 1;  // the card place of the first page that the cards start at
};

// OUT [TEMPLATE] [--paper PAPER] [--start K], K a card place from 1 to 4, and with
// `mayRemovePrinted` also "--remove-printed" or "--keep-printed" (the QSOs stay, as without
// either), each option once and in any place; nothing for any other form, with `error` (when
// given) saying why when the reason is more than the form.
std::optional<ExportArgs> ParseExportArgs(std::span<const std::string_view> args,
                                          bool mayRemovePrinted = false,
                                          std::string* error = nullptr);

// The K of "--start K": a card place from 1 to 4 (the most places a page has); nothing for
// anything else, which is told with kStartPlaceUsage.
inline constexpr const char* kStartPlaceUsage = "--start takes a card place from 1 to 4";
std::optional<std::int32_t> StartPlaceArg(std::string_view arg);

// "--remove-printed" or "--keep-printed": what becomes of the printed QSOs, decided before
// printing; nothing for any other argument. Both together are told with kPrintedQsosUsage.
std::optional<PrintedQsos> PrintedQsosSwitch(std::string_view arg);
inline constexpr const char* kPrintedQsosUsage =
    "--remove-printed and --keep-printed can't be given together";

struct AdifExportArgs {
  std::string out;
  char via = 'B';  // QSL_SENT_VIA: the bureau unless the arguments say otherwise
};

// OUT [--via B|D|E|M]; nothing for any other form.
std::optional<AdifExportArgs> ParseAdifExportArgs(std::span<const std::string_view> args);

struct ListArgs {
  bool bundles = false;                     // --bundles: the bureau bundles, not the QSOs
  std::optional<std::string> templatePath;  // the cards the bundles count; nothing: the default
};
// [--bundles [TEMPLATE]]
std::optional<ListArgs> ParseListArgs(std::span<const std::string_view> args);

enum class SortOrder { kCall, kBureau };
// call|bureau
std::optional<SortOrder> ParseSortArgs(std::span<const std::string_view> args);

struct ExportCardsArgs {
  std::string dir;
  std::optional<std::string> templatePath;  // nothing: the default card
  CardPictureOptions options;
};
// DIR [TEMPLATE] [--jpeg|--png] [--width PX] [--eml], each option once and in any place, PX from
// kMinCardPictureWidth to kMaxCardPictureWidth; nothing for any other form, with `error` (when
// given) saying why when the reason is more than the form.
std::optional<ExportCardsArgs> ParseExportCardsArgs(std::span<const std::string_view> args,
                                                    std::string* error = nullptr);

}  // namespace carteo
