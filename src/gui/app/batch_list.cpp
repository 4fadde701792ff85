/*
 * Prints the stored QSOs one line each. With the bundles switch it instead counts the bureau
 * bundles the list makes on the cards of a template or of a new default card. Only that path
 * builds the full application state and a card document.
 */
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/no_bureau.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "app/qso_line.h"
#include "app/stderr_messages.h"
#include "formats/card_document.h"
#include "model/settings.h"
#include "render/bureau_cards.h"
#include "store/qso_store.h"

namespace carteo {

namespace {

// The bureau bundles of the list on the cards of the template (or the default card).
int ListBundles(int argc, char** argv, const ListArgs& args) {
  QCoreApplication qapp(argc, argv);
  QSettingsProfile profile;
  auto app = std::make_unique<AppState>(profile);
  app->settings.ReadSettings();
  app->LoadQsosAtStart();
  StderrMessages messages;
  CardDocument doc(app->settings, messages);
  std::string error;
  // With a path the template is read from that file, otherwise the document starts as a new
  // default card. Either failure gives status 1, and an empty name is printed when no path was
  // given.
  if (args.templatePath ? !doc.OpenDocument(*args.templatePath, &error) : !doc.OnNewDocument()) {
    std::fprintf(stderr, "carteo: cannot read the template %s: %s\n",
                 args.templatePath ? args.templatePath->c_str() : "", error.c_str());
    return 1;
  }
  const CountryFile* countries = app->Countries();
  // A missing country file is only reported; the bundles are still counted, with a null pointer
  // for it.
  if (countries == nullptr)
    std::fprintf(stderr, "carteo: %s\n", app->TakeCountryFileNotice().c_str());
  const std::string lines =
      BundleLines(CountBundles(doc.card, app->qsos, countries, ReadNoBureauList()));
  std::fputs(lines.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int RunListQsos(int argc, char** argv) {
  const std::optional<ListArgs> args = ParseListArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) {
    std::fputs(CommandUsage(BatchCommand::kList).c_str(), stderr);
    return 2;
  }
  if (args->bundles) return ListBundles(argc, argv, *args);
  auto list = std::make_unique<QsoList>();
  // The temporary store fills the list on Refresh; the list outlives it.
  QsoStore(*list, kCacheFileName).Refresh();
  for (int i = 0; i < list->Count(); ++i) {
    std::printf("%s\n", QsoListLine(*list->At(i)).toLocal8Bit().constData());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
