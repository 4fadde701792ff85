// Reads arbitrary bytes as a command line, its arguments separated by NUL bytes: as the arguments
// of the batch commands, whose accepted options must be within their ranges, as the whole of the
// program's arguments, and as the windowed program's command line, which a line without a batch
// switch is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_args.h"
#include "app/command_line.h"
#include "app/program_args.h"
#include "formats/adif_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t nul = bytes.find('\0', start);
    const std::size_t end = nul == std::string_view::npos ? bytes.size() : nul;
    args.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }

  if (const auto a = carteo::ParseImportArgs(args)) {
    const carteo::ImportOptions& o = a->options;
    if (a->file != args[1]) std::abort();
    if (a->format != carteo::ImportFormat::kAdif && args.size() != 2) std::abort();
    if (o.m_rangeOn && (o.m_rangeFrom < 1 || o.m_rangeTo < o.m_rangeFrom)) std::abort();
    if (o.m_dateOn && (o.m_year < carteo::kFirstFilterYear || o.m_year > carteo::kLastFilterYear ||
                       o.m_month < 1 || o.m_month > 12 || o.m_day < 1 || o.m_day > 31)) {
      std::abort();
    }
    const carteo::ImportFilter f = o.MakeFilter();
    if (std::string_view("NPRQ*").find(f.sentChoice) == std::string_view::npos) std::abort();
  }
  if (const auto e = carteo::ParseExportArgs(args, true)) {
    // The file names are what is left once the options and their values are taken out.
    if (std::find(args.begin(), args.end(), e->out) == args.end()) std::abort();
    if (carteo::ParsePaper(e->paper.Name()) != e->paper) std::abort();
    if (e->start < 1 || e->start > carteo::kCardSlots) std::abort();
  }
  if (const auto e = carteo::ParseExportArgs(args)) {
    if (args.size() <= 2 &&
        (e->out != args[0] || e->templatePath.has_value() != (args.size() == 2)))
      std::abort();
  }

  if (const auto x = carteo::ParseAdifExportArgs(args)) {
    if (x->out != args[0] || carteo::kQslSentVia.find(x->via) == std::string_view::npos) {
      std::abort();
    }
  }

  if (const auto c = carteo::ParseExportCardsArgs(args)) {
    if (std::find(args.begin(), args.end(), c->dir) == args.end()) std::abort();
    if (c->options.width < carteo::kMinCardPictureWidth ||
        c->options.width > carteo::kMaxCardPictureWidth) {
      std::abort();
    }
  }
  if (const auto l = carteo::ParseListArgs(args)) {
    if (l->templatePath && !l->bundles) std::abort();
  }
  if (carteo::ParseSortArgs(args) && args.size() != 1) std::abort();

  // A batch command is named first; an unknown option is one of the arguments and begins with
  // "--".
  const carteo::ProgramRequest request = carteo::ReadProgramArgs(args);
  using carteo::ProgramAction;
  if (request.action == ProgramAction::kBatch) {
    const auto commands = carteo::BatchCommands();
    if (std::none_of(commands.begin(), commands.end(), [&](const carteo::BatchCommandSpec& c) {
          return c.command == request.command && c.name == args[0];
        })) {
      std::abort();
    }
  }
  if (request.action == ProgramAction::kUnknownOption &&
      (!request.option.starts_with("--") ||
       std::find(args.begin(), args.end(), request.option) == args.end())) {
    std::abort();
  }

  const std::vector<std::string> line(args.begin(), args.end());
  const carteo::CommandLineInfo info = carteo::ParseCommandLine(line);
  using carteo::ShellCommand;
  if (info.shellCommand == ShellCommand::FileOpen && info.fileName.empty()) std::abort();
  // Printer, driver and port are gathered only after a print-to switch (a later print switch
  // may still win, as the last switch does).
  const bool printTo = std::find(line.begin(), line.end(), "/pt") != line.end() ||
                       std::find(line.begin(), line.end(), "-pt") != line.end();
  if (!printTo && !(info.printerName.empty() && info.driverName.empty() && info.portName.empty())) {
    std::abort();
  }
  if (info.showSplash != !(info.runEmbedded || info.runAutomated)) std::abort();
  return 0;
}
