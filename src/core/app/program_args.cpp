/*
 * Holds one table of batch commands and the rows of switches, and turns them into a dispatch
 * decision and a wrapped usage text. ReadProgramArgs looks up the first argument in the command
 * table, then scans the rest for help, version and unknown long options. UsageText lays out every
 * row with AppendRow, which wraps item and summary through AppendWords at kWidth and aligns
 * summaries at kSummaryColumn. CommandUsage, BatchCommands and the dispatch read the same table,
 * so a command added there shows up in all of them.
 */
#include "app/program_args.h"

#include <algorithm>

#include "app/batch_args.h"
#include "model/settings.h"

namespace carteo {

namespace {

// The usage lists commands in this order. CommandNamed takes the first exact match of name, so a
// repeated name would never be reached.
constexpr BatchCommandSpec kBatchCommands[] = {
    {BatchCommand::kExportPdf, "--export-pdf",
     "OUT.pdf [TEMPLATE.qsl] [--remove-printed|--keep-printed] [--paper PAPER] [--start K]",
     "write the printed pages of the QSO list to one PDF"},
    {BatchCommand::kExportPng, "--export-png", "PREFIX [TEMPLATE.qsl] [--paper PAPER] [--start K]",
     "write them as PREFIX-1.png, PREFIX-2.png, ..."},
    {BatchCommand::kExportLabels, "--export-labels",
     "OUT.pdf [TEMPLATE.qsl] [--sheet NAME|list] [--start K]",
     "write one QSO label per card to a PDF: a roll, or a label sheet from place K"},
    {BatchCommand::kExportCards, "--export-cards",
     "DIR [TEMPLATE.qsl] [--jpeg|--png] [--width PX] [--eml]",
     "write one picture per card into DIR, \"CALL de MYCALL.jpg\", and with --eml an e-mail "
     "beside each whose QSO gives an address"},
    {BatchCommand::kExportAdif, "--export-adif", "OUT.adi [--via B|D|E|M]",
     "write the QSO list to ADIF, marked as QSL sent"},
    {BatchCommand::kImport, "--import",
     "adif|yplog|tr|eqf FILE [--sent N|P|R|Q|any] [--after YYYYMMDD] [--range FIRST-LAST] "
     "[--reprint]",
     "append the QSOs of a log file to the QSO list, but those printed before unless --reprint; "
     "--sent, --after and --range only with adif"},
    {BatchCommand::kList, "--list", "[--bundles [TEMPLATE.qsl]]",
     "print the QSO list, one QSO a line; with --bundles the cards and QSOs of each bureau "
     "bundle"},
    {BatchCommand::kSort, "--sort", "call|bureau",
     "put the QSO list in order of call, or as the outgoing QSL bureaus ask"},
    {BatchCommand::kClear, "--clear", "", "empty the QSO list"},
    {BatchCommand::kHistory, "--history", "[--day YYYY-MM-DD]",
     "print the QSOs printed before, newest first"},
    {BatchCommand::kSend, "--send", "FILE|-", "hand 160-byte QSO records to the running Carteo"},
    {BatchCommand::kListen, "--listen",
     "[--wsjtx [ADDR:]PORT] [--adif-udp [ADDR:]PORT] [--n1mm [ADDR:]PORT]",
     "take QSOs from logging programs over UDP, without a window"},
    {BatchCommand::kPrintDefaultCard, "--print-default-card", "",
     "print the default card as a template file"},
    {BatchCommand::kInstallDesktopFiles, "--install-desktop-files", "DATADIR PROGRAM",
     "write the desktop entry, MIME type and icons"},
};

struct UsageRow {
  std::string_view item;
  std::string_view summary;
};

constexpr UsageRow kSwitches[] = {
    {"-p TEMPLATE.qsl", "print the cards on the default printer, then end"},
    {"-pt TEMPLATE.qsl PRINTER [DRIVER PORT]", "print them on PRINTER, then end"},
    {"--start K", "with -p or -pt: start at card place K of page 1"},
    {"--remove-printed, --keep-printed",
     "after each print, take the printed QSOs off the list, or keep them, without asking"},
    {"-dde", "start without a document"},
    {"-Unregister, -Unregserver", "remove the desktop's .qsl file type, then end"},
    {"-Embedding, -Automation", "start without the splash screen"},
    {"--", "the arguments after it are file names"},
};

constexpr UsageRow kInformation[] = {
    {"-h, --help", "show this help, then end"},
    {"--version", "show the version, then end"},
};

constexpr std::size_t kWidth = 80;
// A row's summary shares the item's line only when the item ends by column 28, leaving at least
// two blanks. With the two-blank indent, that is an item of at most 26 characters.
constexpr std::size_t kSummaryColumn = 30;

// The column at which out's last line ends.
std::size_t Column(const std::string& out) {
  // With no newline, rfind gives npos and npos + 1 wraps to 0, so the whole string counts as the
  // last line.
  return out.size() - (out.rfind('\n') + 1);
}

// Where the first word of text ends: at a blank outside brackets, so "[--range FIRST-LAST]" stays
// on one line.
std::size_t WordEnd(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    // Using depth <= 0 means a stray ']' can't stop later blanks from splitting words.
    if (text[i] == ']') --depth;
    if (text[i] == ' ' && depth <= 0) return i;
  }
  return text.size();
}

// Appends the words of text, starting a new line indented by indent blanks before a word that
// would pass kWidth.
void AppendWords(std::string& out, std::string_view text, std::size_t indent) {
  for (bool first = true; !text.empty(); first = false) {
    const std::size_t end = WordEnd(text);
    const std::string_view word = text.substr(0, end);
    // Drops the word and the blank after it. The min keeps the last word, which has no blank after
    // it, from cutting past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    // The first word is never wrapped, so a word wider than the line runs past kWidth. Example: at
    // column 76, a 4-letter word gives 76 + 1 + 4 = 81 > 80 and starts a new line.
    if (!first && Column(out) + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
    } else if (!first) {
      out += ' ';
    }
    out += word;
  }
}

// "  ITEM   summary", the summary in its column, or on a line of its own when the item reaches
// that column or takes more than one line.
void AppendRow(std::string& out, std::string_view item, std::string_view summary) {
  const std::size_t start = out.size();
  out += "  ";
  AppendWords(out, item, 4);
  // Searching from start finds only newlines this row wrote. Example: "-pt TEMPLATE.qsl PRINTER
  // [DRIVER PORT]" has 38 characters and ends at column 40 > 28, so its summary goes on the next
  // line.
  if (out.find('\n', start) != std::string::npos || Column(out) + 2 > kSummaryColumn) out += '\n';
  // Either no break was made and the column is at most 28, or a break was made and the column is
  // 0. So this unsigned subtraction can't wrap.
  out.append(kSummaryColumn - Column(out), ' ');
  AppendWords(out, summary, kSummaryColumn);
  out += '\n';
}

std::string CommandLine(const BatchCommandSpec& c) {
  std::string line(c.name);
  // A command without arguments, such as --clear, gets no trailing blank.
  if (!c.arguments.empty()) line.append(" ").append(c.arguments);
  return line;
}

const BatchCommandSpec* CommandNamed(std::string_view name) {
  const auto* it = std::find_if(std::begin(kBatchCommands), std::end(kBatchCommands),
                                [name](const BatchCommandSpec& c) { return c.name == name; });
  return it == std::end(kBatchCommands) ? nullptr : it;
}

bool IsHelp(std::string_view arg) {
  return arg == "-h" || arg == "--help";
}

}  // namespace

std::span<const BatchCommandSpec> BatchCommands() {
  return kBatchCommands;
}

ProgramRequest ReadProgramArgs(std::span<const std::string_view> args) {
  ProgramRequest request;
  // Only the first argument can name a batch command; the same name later on is not a command.
  const BatchCommandSpec* batch = args.empty() ? nullptr : CommandNamed(args.front());
  // A batch command's own arguments are its parser's, but for a request for help or the version.
  for (std::size_t i = batch ? 1 : 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // In batch mode "--" does not end the scan, so a later --help or --version still counts.
    if (!batch && arg == "--") break;
    // The windowed program's long options: --start with its value (which the command line
    // checks), and what becomes of the printed QSOs.
    if (!batch && arg == "--start") {
      // The value is passed over without looking at it, so it is never read as an option itself.
      ++i;
      continue;
    }
    if (!batch && PrintedQsosSwitch(arg)) continue;
    // Returns at once, so help wins over a batch command or an unknown option seen before it.
    // Example: "--bogus --help" gives kHelp.
    if (IsHelp(arg)) return {ProgramAction::kHelp, {}, {}};
    if (arg == "--version") return {ProgramAction::kVersion, {}, {}};
    // Only the first unknown option is kept. The scan goes on, so a later --help or --version
    // still overrides it.
    if (!batch && request.option.empty() && arg.starts_with("--")) {
      request.action = ProgramAction::kUnknownOption;
      request.option = arg;
    }
  }
  // Replaces the whole request; in batch mode the option field was never set.
  if (batch) request = {ProgramAction::kBatch, batch->command, {}};
  return request;
}

std::string UsageText() {
  std::string text =
      "Usage: carteo [SWITCH...] [TEMPLATE.qsl]\n"
      "       carteo COMMAND [ARGUMENT...]\n\n";
  AppendWords(text,
              "Designs and prints QSL cards. Without a command, Carteo opens its window with a new "
              "card, or with the template file named.",
              0);
  text += "\n\nSwitches (they may also begin with \"/\"):\n";
  for (const UsageRow& s : kSwitches) AppendRow(text, s.item, s.summary);
  text += "\nCommands, run without a window:\n";
  for (const BatchCommandSpec& c : kBatchCommands) AppendRow(text, CommandLine(c), c.summary);
  for (const UsageRow& s : kInformation) AppendRow(text, s.item, s.summary);
  text += '\n';
  AppendWords(text,
              std::string("The QSO list is the file ") + kCacheFileName +
                  " in the working folder; the settings are those of the user's profile.",
              0);
  text += "\n\nExit status: 0 done, 1 failed, 2 wrong usage.\n";
  return text;
}

std::string UnknownOptionText(std::string_view option) {
  std::string text = "carteo: unknown option ";
  text.append(option).append("\n").append(UsageText());
  return text;
}

// A linear scan of the table; a command missing from it gives an empty string.
std::string CommandUsage(BatchCommand command) {
  for (const BatchCommandSpec& c : kBatchCommands) {
    if (c.command != command) continue;
    std::string usage = "usage: carteo ";
    usage += CommandLine(c);
    usage += '\n';
    return usage;
  }
  return {};
}

}  // namespace carteo
