#pragma once
// The program's command line: a template file to open, the print and print-to switches, the
// desktop registration switches and the switches that start without the splash screen.

#include <span>
#include <string>

#include "dialogs/qso_commands.h"

namespace carteo {

enum class ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

struct CommandLineInfo {
  ShellCommand shellCommand = ShellCommand::FileNew;
  bool showSplash = true;
  bool runEmbedded = false;
  bool runAutomated = false;
  std::string fileName;
  // Only with "pt": the printer, then the driver and the port (which this platform does not need).
  std::string printerName;
  std::string driverName;
  std::string portName;
  // "--start K" with "p" or "pt": the card place of the first page that printing starts at.
  int startPlace = 1;
  // "--remove-printed" or "--keep-printed": what becomes of the QSOs each print puts on paper,
  // with "p" and "pt" and in the window; asked after each print without either.
  PrintedQsos printedQsos = PrintedQsos::kAsk;
  // Why the command line can't be carried out ("--start" without a card place); empty when it can.
  std::string error;
};

// Reads the arguments after the program's name. A switch begins with "-" or "/"; "p", "pt" and
// "dde" are matched with their case, "Unregister", "Unregserver", "Embedding" and "Automation"
// without; other switches are ignored. Because an absolute path here begins with "/", an argument
// that begins with "/" is a switch only when it names one of these; otherwise it is a file name.
// After "--" there are no more switches, so a file whose name begins with "-" can be named.
// "--start K" (before "--") takes the card place K, 1 to 4, that printing starts at;
// "--remove-printed" or "--keep-printed" (before "--") decides what becomes of the printed QSOs.
CommandLineInfo ParseCommandLine(std::span<const std::string> args);

}  // namespace carteo
