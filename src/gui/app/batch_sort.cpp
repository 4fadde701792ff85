/*
 * Sorts the stored QSO list in place, either by call or in bureau order, through the store's
 * Change. A failed store result gives status 1, and bad arguments give 2.
 */
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/app_state.h"
#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "formats/bureau.h"

namespace carteo {

int RunSortQsos(int argc, char** argv) {
  const std::optional<SortOrder> order = ParseSortArgs(ArgumentsAfterSwitch(argc, argv));
  if (!order) {
    std::fputs(CommandUsage(BatchCommand::kSort).c_str(), stderr);
    return 2;
  }
  QCoreApplication qapp(argc, argv);
  QSettingsProfile profile;
  auto app = std::make_unique<AppState>(profile);
  app->settings.ReadSettings();
  // The country file is looked up only for the bureau order. When it is missing, the notice is
  // printed and SortForBureau still runs with a null pointer.
  const CountryFile* countries = *order == SortOrder::kBureau ? app->Countries() : nullptr;
  if (*order == SortOrder::kBureau && countries == nullptr) {
    std::fprintf(stderr, "carteo: %s\n", app->TakeCountryFileNotice().c_str());
  }
  const StoreResult result = app->Store().Change([&](QsoList& list) {
    if (*order == SortOrder::kBureau) {
      SortForBureau(list, countries);
    } else {
      list.SortByCall();
    }
  });
  if (!result.ok) {
    std::fprintf(stderr, "carteo: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace carteo
