#include "app/batch_args.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/parse_number.h"
#include "formats/adif_writer.h"
#include "model/card_template.h"

namespace carteo {

namespace {

std::optional<ImportFormat> FormatNamed(std::string_view name) {
  if (name == "adif") return ImportFormat::kAdif;
  if (name == "yplog") return ImportFormat::kYPLogLabel;
  if (name == "tr") return ImportFormat::kTRLabel;
  if (name == "eqf") return ImportFormat::kLogEqf;
  return std::nullopt;
}

// --after YYYYMMDD: the date test on, from that day. The bounds are the Import Options dialog's.
bool SetAfter(std::string_view arg, ImportOptions& options) {
  if (arg.size() != 8 || !ParseDigits(arg)) return false;
  const std::int32_t year = *ParseDigits(arg.substr(0, 4));
  const std::int32_t month = *ParseDigits(arg.substr(4, 2));
  const std::int32_t day = *ParseDigits(arg.substr(6, 2));
  if (year < kFirstFilterYear || year > kLastFilterYear || month < 1 || month > 12 || day < 1 ||
      day > 31) {
    return false;
  }
  options.m_dateOn = 1;
  options.m_year = year;
  options.m_month = month;
  options.m_day = day;
  return true;
}

// --range FIRST-LAST: the range test on, numbers counted from 1.
bool SetRange(std::string_view arg, ImportOptions& options) {
  const std::size_t dash = arg.find('-');
  if (dash == std::string_view::npos) return false;
  const auto first = ParseDigits(arg.substr(0, dash));
  const auto last = ParseDigits(arg.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) return false;
  options.m_rangeOn = 1;
  options.m_rangeFrom = *first;
  options.m_rangeTo = *last;
  return true;
}

// --sent N|P|R|Q|any: the radio button that sets that choice.
bool SetSent(std::string_view arg, ImportOptions& options) {
  for (const SentButton& b : kSentButtons) {
    const std::string_view name = b.choice == '*' ? "any" : std::string_view(&b.choice, 1);
    if (arg == name) {
      options.ClickSent(b.field);
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> StartPlaceArg(std::string_view arg) {
  const auto start = arg.size() == 1 ? ParseDigits(arg) : std::nullopt;
  if (!start || *start < 1 || *start > kCardSlots) return std::nullopt;
  return start;
}

std::vector<std::string_view> ArgumentsAfterSwitch(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

std::optional<ImportArgs> ParseImportArgs(std::span<const std::string_view> args) {
  if (args.size() < 2) return std::nullopt;
  ImportArgs parsed;
  const std::optional<ImportFormat> format = FormatNamed(args[0]);
  if (!format) return std::nullopt;
  parsed.format = *format;
  parsed.file.assign(args[1]);
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (args[i] == "--reprint") {
      if (parsed.reprint) return std::nullopt;
      parsed.reprint = true;
      --i;  // a switch without a value
      continue;
    }
    if (parsed.format != ImportFormat::kAdif || i + 1 >= args.size()) return std::nullopt;
    const std::string_view name = args[i];
    const std::string_view value = args[i + 1];
    const bool ok = name == "--sent"    ? SetSent(value, parsed.options)
                    : name == "--after" ? SetAfter(value, parsed.options)
                    : name == "--range" ? SetRange(value, parsed.options)
                                        : false;
    if (!ok) return std::nullopt;
  }
  return parsed;
}

std::optional<HistoryArgs> ParseHistoryArgs(std::span<const std::string_view> args) {
  HistoryArgs parsed;
  if (args.empty()) return parsed;
  if (args.size() != 2 || args[0] != "--day") return std::nullopt;
  const std::string_view day = args[1];
  // YYYY-MM-DD, as the history keeps its days.
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (day[i] < '0' || day[i] > '9') return std::nullopt;
  }
  parsed.day.emplace(day);
  return parsed;
}

std::optional<PrintedQsos> PrintedQsosSwitch(std::string_view arg) {
  if (arg == "--remove-printed") return PrintedQsos::kRemove;
  if (arg == "--keep-printed") return PrintedQsos::kKeep;
  return std::nullopt;
}

std::optional<ExportArgs> ParseExportArgs(std::span<const std::string_view> args,
                                          bool mayRemovePrinted, std::string* error) {
  ExportArgs parsed;
  std::vector<std::string_view> files;
  std::optional<PrintedQsos> printed;
  bool paperGiven = false;
  bool startGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::optional<PrintedQsos> choice =
        mayRemovePrinted ? PrintedQsosSwitch(arg) : std::nullopt;
    if (choice) {
      if (printed && error && *printed != *choice) *error = kPrintedQsosUsage;
      if (printed) return std::nullopt;
      printed = choice;
      parsed.removePrinted = *choice == PrintedQsos::kRemove;
    } else if (arg == "--paper") {
      if (paperGiven || i + 1 >= args.size()) return std::nullopt;
      paperGiven = true;
      const std::string_view value = args[++i];
      const std::optional<Paper> paper = ParsePaper(value);
      if (!paper) {
        if (error) *error = PaperError(value);
        return std::nullopt;
      }
      parsed.paper = *paper;
    } else if (arg == "--start") {
      if (startGiven || i + 1 >= args.size()) return std::nullopt;
      startGiven = true;
      const std::optional<std::int32_t> start = StartPlaceArg(args[++i]);
      if (!start) {
        if (error) *error = kStartPlaceUsage;
        return std::nullopt;
      }
      parsed.start = *start;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty() || files.size() > 2) return std::nullopt;
  parsed.out.assign(files[0]);
  if (files.size() == 2) parsed.templatePath.emplace(files[1]);
  return parsed;
}

std::optional<AdifExportArgs> ParseAdifExportArgs(std::span<const std::string_view> args) {
  if (args.size() != 1 && args.size() != 3) return std::nullopt;
  AdifExportArgs parsed;
  parsed.out.assign(args[0]);
  if (args.size() == 3) {
    const std::string_view via = args[2];
    if (args[1] != "--via" || via.size() != 1 || kQslSentVia.find(via[0]) == std::string_view::npos)
      return std::nullopt;
    parsed.via = via[0];
  }
  return parsed;
}

std::optional<ListArgs> ParseListArgs(std::span<const std::string_view> args) {
  ListArgs parsed;
  if (args.empty()) return parsed;
  if (args[0] != "--bundles" || args.size() > 2) return std::nullopt;
  parsed.bundles = true;
  if (args.size() == 2) {
    if (args[1].starts_with("--")) return std::nullopt;
    parsed.templatePath.emplace(args[1]);
  }
  return parsed;
}

std::optional<SortOrder> ParseSortArgs(std::span<const std::string_view> args) {
  if (args.size() != 1) return std::nullopt;
  if (args[0] == "call") return SortOrder::kCall;
  if (args[0] == "bureau") return SortOrder::kBureau;
  return std::nullopt;
}

std::optional<ExportCardsArgs> ParseExportCardsArgs(std::span<const std::string_view> args,
                                                    std::string* error) {
  ExportCardsArgs parsed;
  std::vector<std::string_view> files;
  bool formatGiven = false;
  bool widthGiven = false;
  bool emlGiven = false;
  const auto once = [](bool& given) { return !std::exchange(given, true); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--jpeg" || arg == "--png") {
      if (!once(formatGiven)) return std::nullopt;
      parsed.options.format = arg == "--png" ? CardPictureFormat::kPng : CardPictureFormat::kJpeg;
    } else if (arg == "--eml") {
      if (!once(emlGiven)) return std::nullopt;
      parsed.options.eml = true;
    } else if (arg == "--width") {
      if (!once(widthGiven) || i + 1 == args.size()) return std::nullopt;
      const std::string_view value = args[++i];
      const std::optional<ParsedNumber> width = ParseLeadingInt(value);
      if (!width || width->end != value.size() || value[0] < '0' || value[0] > '9' ||
          width->value < kMinCardPictureWidth || width->value > kMaxCardPictureWidth) {
        if (error) {
          *error = "--width takes a number of pixels from ";
          *error += std::to_string(kMinCardPictureWidth);
          *error += " to ";
          *error += std::to_string(kMaxCardPictureWidth);
        }
        return std::nullopt;
      }
      parsed.options.width = width->value;
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty() || files.size() > 2) return std::nullopt;
  parsed.dir.assign(files[0]);
  if (files.size() == 2) parsed.templatePath.emplace(files[1]);
  return parsed;
}

}  // namespace carteo
