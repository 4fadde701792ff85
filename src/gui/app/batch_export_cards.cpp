/*
 * Runs the batch export of card pictures. It parses the arguments and opens an export session on
 * the given template, or on none. It writes the pictures into the folder, notes the whole QSO list
 * as printed by e-mail, and then prints the counts and the cards without an address. Bad arguments
 * return 2, any later failure 1.
 */
#include <QFile>
#include <cstdio>
#include <optional>
#include <string>

#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/batch_export.h"
#include "app/program_args.h"
#include "dialogs/qso_commands.h"
#include "render/card_picture_export.h"

namespace carteo {

int RunExportCards(int argc, char** argv) {
  std::string why;
  const std::optional<ExportCardsArgs> args =
      ParseExportCardsArgs(ArgumentsAfterSwitch(argc, argv), &why);
  if (!args) {
    if (!why.empty()) std::fprintf(stderr, "carteo: %s\n", why.c_str());
    std::fputs(CommandUsage(BatchCommand::kExportCards).c_str(), stderr);
    return 2;
  }
  ExportSession session;
  // Open gets a null pointer when the arguments carry no template path.
  if (!session.Open(args->templatePath ? args->templatePath->c_str() : nullptr)) return 1;
  AppState& app = session.app();
  QString error;
  const std::optional<CardPictureExport> written =
      ExportCardPictures(session.doc(), app.qsos, app.qsoStyle, args->options,
                         QFile::decodeName(args->dir.c_str()), &error);
  if (!written) {
    std::fprintf(stderr, "carteo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  // This runs only after the pictures were written; the range from 0 to Count() notes every QSO of
  // the list.
  if (const StoreResult noted = NotePrinted(app.Store(), {0, app.qsos.Count()}, PrintWay::kEmail);
      !noted.ok) {
    std::fprintf(stderr, "carteo: %s\n", noted.error.c_str());
    return 1;
  }
  std::printf("%d pictures written to %s", written->cards, args->dir.c_str());
  if (args->options.eml) std::printf(", %d e-mails", written->mails);
  std::printf("\n");
  for (const QString& name : written->withoutAddress) {
    std::printf("%s\n", name.toLocal8Bit().constData());
  }
  if (const std::string line = NoAddressLine(static_cast<int>(written->withoutAddress.size()));
      !line.empty()) {
    std::printf("%s\n", line.c_str());
  }
  // A failed flush of standard output turns success into status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
