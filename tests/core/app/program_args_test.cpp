/*
 * Checks ReadProgramArgs, which decides the program's first step from the argument list: open the
 * window, print help or the version, run a batch command, or stop on an unknown option. It also
 * checks the usage text built from BatchCommands, that it fits within 80 columns, and the texts
 * for an unknown option and for one command's usage.
 */
#include "app/program_args.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace carteo {
namespace {

// command and option default to kExportPdf and an empty string, so a row names them only when they
// matter.
struct Case {
  const char* name;
  std::vector<std::string_view> args;
  ProgramAction action;
  BatchCommand command = BatchCommand::kExportPdf;
  std::string option = {};
};

// The rows pin these rules. The first help or version wins, even after an unknown option. Only the
// first argument can be a batch command. After one, other options belong to the command, except
// help and version. One-dash switches, the printed-QSO switches and the value after --start pass
// to the window unchecked. The first unknown double-dash option is kept whole, as "--a=1" shows.
// "--" ends option reading for the window, but not after a batch command.
const Case kCases[] = {
    {"nothing", {}, ProgramAction::kWindow},
    {"a template", {"card.qsl"}, ProgramAction::kWindow},
    {"the switches of the command line", {"-p", "/home/op/card.qsl"}, ProgramAction::kWindow},
    {"an unknown switch with one dash", {"-verbose", "x.qsl"}, ProgramAction::kWindow},
    {"help", {"--help"}, ProgramAction::kHelp},
    {"short help", {"-h"}, ProgramAction::kHelp},
    {"help after a template", {"card.qsl", "-h"}, ProgramAction::kHelp},
    {"version", {"--version"}, ProgramAction::kVersion},
    {"the first of help and version", {"--version", "--help"}, ProgramAction::kVersion},
    {"help is not matched with another case",
     {"--HELP"},
     ProgramAction::kUnknownOption,
     BatchCommand::kExportPdf,
     "--HELP"},
    {"unknown option",
     {"--verbose"},
     ProgramAction::kUnknownOption,
     BatchCommand::kExportPdf,
     "--verbose"},
    {"the first unknown option",
     {"x.qsl", "--a=1", "--b"},
     ProgramAction::kUnknownOption,
     BatchCommand::kExportPdf,
     "--a=1"},
    {"help wins over an unknown option", {"--bogus", "--help"}, ProgramAction::kHelp},
    {"a batch command later is no batch command",
     {"-p", "--list"},
     ProgramAction::kUnknownOption,
     BatchCommand::kExportPdf,
     "--list"},
    {"names after --", {"--", "--help", "--x.qsl"}, ProgramAction::kWindow},
    {"the start place of printing", {"-p", "card.qsl", "--start", "2"}, ProgramAction::kWindow},
    {"the start place's value is the command line's to check",
     {"--start", "--bogus"},
     ProgramAction::kWindow},
    {"an option after the start place",
     {"--start", "2", "--bogus"},
     ProgramAction::kUnknownOption,
     BatchCommand::kExportPdf,
     "--bogus"},
    {"-- alone", {"--"}, ProgramAction::kWindow},
    {"what becomes of the printed QSOs",
     {"-pt", "card.qsl", "Laser", "--remove-printed"},
     ProgramAction::kWindow},
    {"the printed QSOs kept, in the window",
     {"--keep-printed", "card.qsl"},
     ProgramAction::kWindow},
    {"export pdf", {"--export-pdf", "out.pdf"}, ProgramAction::kBatch, BatchCommand::kExportPdf},
    {"export png", {"--export-png", "p"}, ProgramAction::kBatch, BatchCommand::kExportPng},
    {"export labels",
     {"--export-labels", "l.pdf", "--sheet", "a4-2x7"},
     ProgramAction::kBatch,
     BatchCommand::kExportLabels},
    {"export adif with its options",
     {"--export-adif", "o.adi", "--via", "D"},
     ProgramAction::kBatch,
     BatchCommand::kExportAdif},
    {"import with its options",
     {"--import", "adif", "l.adi", "--sent", "any", "--bogus"},
     ProgramAction::kBatch,
     BatchCommand::kImport},
    {"list", {"--list"}, ProgramAction::kBatch, BatchCommand::kList},
    {"clear", {"--clear"}, ProgramAction::kBatch, BatchCommand::kClear},
    {"send", {"--send", "-"}, ProgramAction::kBatch, BatchCommand::kSend},
    {"print default card",
     {"--print-default-card"},
     ProgramAction::kBatch,
     BatchCommand::kPrintDefaultCard},
    {"install desktop files",
     {"--install-desktop-files", "/usr/share", "/usr/bin/carteo"},
     ProgramAction::kBatch,
     BatchCommand::kInstallDesktopFiles},
    {"a command asked for help", {"--export-pdf", "--help"}, ProgramAction::kHelp},
    {"a command asked for the version", {"--send", "--version"}, ProgramAction::kVersion},
    {"a command has no --", {"--send", "--", "-h"}, ProgramAction::kHelp},
};

TEST(ReadProgramArgs, Cases) {
  for (const Case& c : kCases) {
    const ProgramRequest r = ReadProgramArgs(c.args);
    EXPECT_EQ(r.action, c.action) << c.name;
    EXPECT_EQ(r.command, c.command) << c.name;
    EXPECT_EQ(r.option, c.option) << c.name;
  }
}

TEST(UsageText, NamesEveryCommandAndSwitchWithinEightyColumns) {
  const std::string usage = UsageText();
  for (const BatchCommandSpec& c : BatchCommands()) {
    // Each command name must start a usage line indented by two spaces. Given alone, it must be
    // read as a batch command.
    EXPECT_NE(usage.find("\n  " + std::string(c.name)), std::string::npos) << c.name;
    ASSERT_EQ(ReadProgramArgs(std::vector<std::string_view>{c.name}).action, ProgramAction::kBatch)
        << c.name;
  }
  for (const char* item :
       {"-p ", "-pt ", "--remove-printed, --keep-printed", "-dde ", "-Unregister, -Unregserver ",
        "-Embedding, -Automation ", "-- ", "-h, --help ", "--version "}) {
    EXPECT_NE(usage.find(std::string("\n  ") + item), std::string::npos) << item;
  }
  // No line may pass 80 columns or end in a space.
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
  }
}

// Summaries start at column 30: "  --clear" is 9 characters followed by 21 spaces. A command too
// long for that column wraps its options with a four-space indent and puts its summary on a line
// of its own at column 30.
TEST(UsageText, PutsALongCommandsSummaryOnTheNextLine) {
  const std::string usage = UsageText();
  EXPECT_NE(usage.find("\n  --clear                     empty the QSO list"), std::string::npos)
      << usage;
  EXPECT_NE(usage.find("\n  --export-pdf OUT.pdf [TEMPLATE.qsl] [--remove-printed|--keep-printed]\n"
                       "    [--paper PAPER] [--start K]\n"
                       "                              write the printed pages"),
            std::string::npos)
      << usage;
}

TEST(UnknownOptionText, NamesTheOptionBeforeTheUsage) {
  // The message names the option, then the whole usage text follows.
  EXPECT_EQ(UnknownOptionText("--bogus"), "carteo: unknown option --bogus\n" + UsageText());
}

TEST(CommandUsage, IsTheCommandsLineOfTheUsage) {
  // A command's usage is "usage: carteo " followed by its line from the usage text and a newline.
  EXPECT_EQ(CommandUsage(BatchCommand::kExportAdif),
            "usage: carteo --export-adif OUT.adi [--via B|D|E|M]\n");
  EXPECT_EQ(CommandUsage(BatchCommand::kClear), "usage: carteo --clear\n");
}

}  // namespace
}  // namespace carteo
