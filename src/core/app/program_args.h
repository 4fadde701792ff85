#pragma once
// What the program's arguments ask for before any window is made: the usage, the version, a batch
// command that runs without a window, or the windowed program with its command line. The batch
// commands are listed here once, for the dispatch, the usage text and each command's own usage.

#include <span>
#include <string>
#include <string_view>

namespace carteo {

enum class BatchCommand {
  kExportPdf,
  kExportPng,
  kExportLabels,
  kExportCards,
  kExportAdif,
  kImport,
  kList,
  kSort,
  kClear,
  kHistory,
  kSend,
  kListen,
  kPrintDefaultCard,
  kInstallDesktopFiles,
};

struct BatchCommandSpec {
  BatchCommand command;
  std::string_view name;       // its switch, "--export-pdf"
  std::string_view arguments;  // what follows the switch, "OUT.pdf [TEMPLATE.qsl]"
  std::string_view summary;    // what it does, one short line of the usage
};

// Every batch command, in the order the usage lists them.
std::span<const BatchCommandSpec> BatchCommands();

enum class ProgramAction { kWindow, kBatch, kHelp, kVersion, kUnknownOption };

struct ProgramRequest {
  ProgramAction action = ProgramAction::kWindow;
  BatchCommand command = BatchCommand::kExportPdf;  // with kBatch
  std::string option;                               // with kUnknownOption: the option as given
};

// Reads the arguments after the program's name. A batch command is the first argument; "-h" or
// "--help" asks for the usage and "--version" for the version, wherever they stand, except after
// "--", which ends the switches of the windowed program's command line. There, any other argument
// that begins with "--" is an unknown option; the switches with one "-" or "/" are left to the
// command line itself.
ProgramRequest ReadProgramArgs(std::span<const std::string_view> args);

// The usage of every switch and command, for --help.
std::string UsageText();

// "carteo: unknown option --NAME" and the usage.
std::string UnknownOptionText(std::string_view option);

// One command's usage, "usage: carteo --export-pdf OUT.pdf [TEMPLATE.qsl]", for a command whose
// arguments don't follow its form.
std::string CommandUsage(BatchCommand command);

}  // namespace carteo
