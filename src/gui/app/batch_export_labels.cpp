/*
 * Runs the batch label export. It either prints the list of label sheets, or it checks the layout
 * and that the card fits it. It then writes the labels of all QSOs to a PDF and notes them as
 * printed on labels. Usage problems return 2, later failures 1.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "app/label_args.h"
#include "dialogs/qso_commands.h"
#include "render/label_printing.h"

namespace carteo {

namespace {
// Reports a usage problem found after parsing and gives it the same exit status 2 as an unparsable
// command line.
int UsageError(const std::string& why) {
  std::fprintf(stderr, "carteo: %s\n", why.c_str());
  return 2;
}
}  // namespace

int RunExportLabels(int argc, char** argv) {
  const std::optional<LabelExportArgs> args =
      ParseLabelExportArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) {
    std::fputs(CommandUsage(BatchCommand::kExportLabels).c_str(), stderr);
    return 2;
  }
  if (args->listSheets) {
    std::fputs(LabelSheetList().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::string why;
  const std::optional<LabelLayout> layout = LabelLayoutOf(*args, &why);
  if (!layout) return UsageError(why);
  ExportSession session;
  if (!session.Open(args->templatePath ? args->templatePath->c_str() : nullptr)) return 1;
  const CardTemplate& card = session.doc().card;
  if (const std::string fit = LabelFitError(card, *layout); !fit.empty()) return UsageError(fit);
  const QsoList& qsos = session.app().qsos;
  // Checked before any PDF is attempted, so a list that yields no label fails with status 1.
  if (LabelCount(card, qsos) == 0) {
    std::fprintf(stderr, "carteo: %s\n", kNoLabels);
    return 1;
  }
  QString error;
  // A return of 0 is taken as failure, with the reason left in error.
  if (ExportLabelsPdf(session.doc(), qsos, session.app().qsoStyle, *layout,
                      QString::fromLocal8Bit(args->out), &error) == 0) {
    std::fprintf(stderr, "carteo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  const StoreResult noted =
      NotePrinted(session.app().Store(), {0, qsos.Count()}, PrintWay::kLabels);
  if (!noted.ok) {
    std::fprintf(stderr, "carteo: %s\n", noted.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace carteo
