/*
 * Checks that ParseCommandLine turns an argument list into a CommandLineInfo holding the shell
 * command, the splash flag, the file, printer, driver and port names, the start place, the choice
 * for printed QSOs and an error text. A table of cases drives the main test. Each row carries its
 * own name, so a failed check says which row broke. Two more tables cover --start and the
 * printed-QSO switches, and those tests also check that a switch's value never turns up as the
 * file or printer name.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carteo {
namespace {

// One row of the main table: the arguments that go in, the command, splash flag, file and printer
// expected out, and a name that labels any failure.
struct Case {
  const char* name;
  std::vector<std::string> args;
  ShellCommand command;
  bool splash;
  std::string file;
  std::string printer;
};

// The rows pin these rules. "-p" is matched with its case, so "-P" is an unknown switch. The
// unregister words match in any case. An unknown dash switch is dropped, but an unknown slash word
// is kept as a path. Only the first name becomes the file. -Embedding and -Automation turn the
// splash off. After "--" every argument is a name, so "-x.qsl" becomes the file and the later "/p"
// is an ignored second name.
const Case kCases[] = {
    {"nothing", {}, ShellCommand::FileNew, true, "", ""},
    {"a file", {"card.qsl"}, ShellCommand::FileOpen, true, "card.qsl", ""},
    {"an absolute path",
     {"/home/op/card.qsl"},
     ShellCommand::FileOpen,
     true,
     "/home/op/card.qsl",
     ""},
    {"print", {"-p", "card.qsl"}, ShellCommand::FilePrint, true, "card.qsl", ""},
    {"print with slash", {"/p", "card.qsl"}, ShellCommand::FilePrint, true, "card.qsl", ""},
    {"print after the file", {"card.qsl", "-p"}, ShellCommand::FilePrint, true, "card.qsl", ""},
    {"print is matched with its case",
     {"-P", "card.qsl"},
     ShellCommand::FileOpen,
     true,
     "card.qsl",
     ""},
    {"print to",
     {"-pt", "card.qsl", "Laser"},
     ShellCommand::FilePrintTo,
     true,
     "card.qsl",
     "Laser"},
    {"print to with driver and port",
     {"/pt", "a.qsl", "Laser", "drv", "port"},
     ShellCommand::FilePrintTo,
     true,
     "a.qsl",
     "Laser"},
    {"dde", {"-dde"}, ShellCommand::FileDDE, true, "", ""},
    {"Unregister any case", {"/uNrEgIsTeR"}, ShellCommand::AppUnregister, true, "", ""},
    {"Unregserver", {"-Unregserver"}, ShellCommand::AppUnregister, true, "", ""},
    {"Embedding", {"-Embedding"}, ShellCommand::FileNew, false, "", ""},
    {"Automation with a file",
     {"/automation", "x.qsl"},
     ShellCommand::FileOpen,
     false,
     "x.qsl",
     ""},
    {"unknown dash switch ignored",
     {"-verbose", "x.qsl"},
     ShellCommand::FileOpen,
     true,
     "x.qsl",
     ""},
    {"unknown slash word is a path", {"/tmp"}, ShellCommand::FileOpen, true, "/tmp", ""},
    {"second name ignored", {"a.qsl", "b.qsl"}, ShellCommand::FileOpen, true, "a.qsl", ""},
    {"print without a file", {"-p"}, ShellCommand::FilePrint, true, "", ""},
    {"names after --", {"-p", "--", "-x.qsl", "/p"}, ShellCommand::FilePrint, true, "-x.qsl", ""},
    {"-- alone", {"--"}, ShellCommand::FileNew, true, "", ""},
};

TEST(CommandLine, Cases) {
  for (const Case& c : kCases) {
    const CommandLineInfo info = ParseCommandLine(c.args);
    // Streaming c.name into each check names the failing row, since a single test walks every row.
    EXPECT_EQ(info.shellCommand, c.command) << c.name;
    EXPECT_EQ(info.showSplash, c.splash) << c.name;
    EXPECT_EQ(info.fileName, c.file) << c.name;
    EXPECT_EQ(info.printerName, c.printer) << c.name;
  }
}

// Traced from the rows: the start place is 1 when --start is absent. A missing value, 0, 5 or a
// word all leave it at 1 and set the same error text, so the range is 1 to 4. After "--",
// "--start" is only a name and sets nothing.
TEST(CommandLine, StartTakesTheCardPlaceOfTheFirstPage) {
  const struct {
    std::vector<std::string> args;
    int start;
    const char* error;
  } cases[] = {
      {{"-p", "card.qsl"}, 1, ""},
      {{"-p", "card.qsl", "--start", "3"}, 3, ""},
      {{"--start", "2", "-pt", "card.qsl", "Laser"}, 2, ""},
      {{"-p", "card.qsl", "--start"}, 1, "--start takes a card place from 1 to 4"},
      {{"-p", "card.qsl", "--start", "5"}, 1, "--start takes a card place from 1 to 4"},
      {{"-p", "card.qsl", "--start", "0"}, 1, "--start takes a card place from 1 to 4"},
      {{"-p", "card.qsl", "--start", "two"}, 1, "--start takes a card place from 1 to 4"},
      {{"-p", "--", "--start", "2"}, 1, ""},
  };
  for (const auto& c : cases) {
    const CommandLineInfo info = ParseCommandLine(c.args);
    const std::string name = ::testing::PrintToString(c.args);
    EXPECT_EQ(info.startPlace, c.start) << name;
    EXPECT_EQ(info.error, c.error) << name;
    // The value is no file or printer name.
    EXPECT_TRUE(info.fileName == "card.qsl" || info.fileName == "--start") << name;
    // The printer name must still be "Laser" when --start comes before -pt.
    if (info.shellCommand == ShellCommand::FilePrintTo) {
      EXPECT_EQ(info.printerName, "Laser") << name;
    }
  }
}

// Traced from the rows: the default is kAsk, and either switch sets its choice. Repeating the same
// switch is not an error. Giving both sets the error and leaves the later switch's choice, kKeep.
// After "--", the switch is just a file name.
TEST(CommandLine, TheSwitchesDecideWhatBecomesOfThePrintedQsos) {
  const struct {
    std::vector<std::string> args;
    PrintedQsos printed;
    const char* error;
  } cases[] = {
      {{"-p", "card.qsl"}, PrintedQsos::kAsk, ""},
      {{"-p", "card.qsl", "--remove-printed"}, PrintedQsos::kRemove, ""},
      {{"--keep-printed", "-pt", "card.qsl", "Laser"}, PrintedQsos::kKeep, ""},
      {{"--keep-printed", "card.qsl"}, PrintedQsos::kKeep, ""},
      {{"-p", "card.qsl", "--keep-printed", "--keep-printed"}, PrintedQsos::kKeep, ""},
      {{"-p", "card.qsl", "--remove-printed", "--keep-printed"},
       PrintedQsos::kKeep,
       "--remove-printed and --keep-printed can't be given together"},
      {{"-p", "--", "--remove-printed"}, PrintedQsos::kAsk, ""},
  };
  for (const auto& c : cases) {
    const CommandLineInfo info = ParseCommandLine(c.args);
    const std::string name = ::testing::PrintToString(c.args);
    EXPECT_EQ(info.printedQsos, c.printed) << name;
    EXPECT_EQ(info.error, c.error) << name;
    // The switch is no file or printer name.
    EXPECT_TRUE(info.fileName == "card.qsl" || info.fileName == "--remove-printed") << name;
    // The printer name stays empty unless -pt gave "Laser".
    EXPECT_TRUE(info.printerName.empty() || info.printerName == "Laser") << name;
  }
}

// After -pt, the names come in the order file, printer, driver, port. The trailing "extra" must
// not move the driver or the port.
TEST(CommandLine, PrintToTakesDriverAndPortInOrder) {
  const std::vector<std::string> args = {"-pt", "a.qsl", "Laser", "drv", "port", "extra"};
  const CommandLineInfo info = ParseCommandLine(args);
  EXPECT_EQ(info.driverName, "drv");
  EXPECT_EQ(info.portName, "port");
}

}  // namespace
}  // namespace carteo
