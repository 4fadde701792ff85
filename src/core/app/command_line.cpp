#include "app/command_line.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/batch_args.h"

namespace carteo {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

enum class Switch { None, Print, PrintTo, Dde, Unregister, Embedding, Automation };

Switch SwitchNamed(std::string_view name) {
  if (name == "pt") return Switch::PrintTo;
  if (name == "p") return Switch::Print;
  if (name == "dde") return Switch::Dde;
  if (EqualsNoCase(name, "Unregister") || EqualsNoCase(name, "Unregserver")) {
    return Switch::Unregister;
  }
  if (EqualsNoCase(name, "Embedding")) return Switch::Embedding;
  if (EqualsNoCase(name, "Automation")) return Switch::Automation;
  return Switch::None;
}

void ApplySwitch(Switch s, CommandLineInfo& info) {
  switch (s) {
    case Switch::PrintTo:
      info.shellCommand = ShellCommand::FilePrintTo;
      break;
    case Switch::Print:
      info.shellCommand = ShellCommand::FilePrint;
      break;
    case Switch::Dde:
      info.shellCommand = ShellCommand::FileDDE;
      break;
    case Switch::Unregister:
      info.shellCommand = ShellCommand::AppUnregister;
      break;
    case Switch::Embedding:
      info.runEmbedded = true;
      break;
    case Switch::Automation:
      info.runAutomated = true;
      break;
    case Switch::None:
      break;
  }
}

void ApplyName(const std::string& arg, CommandLineInfo& info) {
  const bool printTo = info.shellCommand == ShellCommand::FilePrintTo;
  if (info.fileName.empty()) {
    info.fileName = arg;
  } else if (printTo && info.printerName.empty()) {
    info.printerName = arg;
  } else if (printTo && info.driverName.empty()) {
    info.driverName = arg;
  } else if (printTo && info.portName.empty()) {
    info.portName = arg;
  }
}
}  // namespace

CommandLineInfo ParseCommandLine(std::span<const std::string> args) {
  CommandLineInfo info;
  bool switches = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (switches && arg == "--") {
      switches = false;
      continue;
    }
    if (switches && arg == "--start") {
      const std::optional<std::int32_t> start =
          i + 1 < args.size() ? StartPlaceArg(args[++i]) : std::nullopt;
      if (start) {
        info.startPlace = *start;
      } else {
        info.error = kStartPlaceUsage;
      }
      continue;
    }
    if (const std::optional<PrintedQsos> printed =
            switches ? PrintedQsosSwitch(arg) : std::nullopt) {
      if (info.printedQsos != PrintedQsos::kAsk && info.printedQsos != *printed) {
        info.error = kPrintedQsosUsage;
      }
      info.printedQsos = *printed;
      continue;
    }
    const bool dash = switches && arg.size() > 1 && arg[0] == '-';
    const bool slash = switches && arg.size() > 1 && arg[0] == '/';
    const Switch s = dash || slash ? SwitchNamed(std::string_view(arg).substr(1)) : Switch::None;
    if (dash || s != Switch::None) {
      ApplySwitch(s, info);
    } else {
      ApplyName(arg, info);
    }
  }
  if (info.shellCommand == ShellCommand::FileNew && !info.fileName.empty()) {
    info.shellCommand = ShellCommand::FileOpen;
  }
  info.showSplash = !info.runEmbedded && !info.runAutomated;
  return info;
}

}  // namespace carteo
