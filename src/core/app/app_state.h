#pragma once
// The application object's state: the persisted settings, the QSO data font and colour, the QSO
// list as the program shows it and the store that every change of it goes through. One per
// process; every part that needs it is handed it, or the piece of it that it needs.

#include <memory>
#include <string>

#include "base/profile.h"
#include "formats/bureau.h"
#include "formats/country_file.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

class AppState {
 public:
  explicit AppState(Profile& profile) : settings(profile) {}

  // The QSO data font and colour as they are at every start.
  void ResetQsoDisplay() { qsoStyle = kDefaultQsoStyle; }
  // At start: the list as the store holds it, read before anything is shown or printed so that
  // the first page already carries it.
  void LoadQsosAtStart();
  // The store beside the cache file that the settings name, opened on first use; it keeps `qsos`
  // equal to the stored list.
  QsoStore& Store();
  // The country file that the settings name, read on first use; none when it can't be read. Until
  // the setting changes it is read once.
  const CountryFile* Countries();
  // Where the country file was looked for when there was none, said once: "" after the first time
  // and whenever there is a file.
  std::string TakeCountryFileNotice();

  Settings settings;
  TextStyle qsoStyle = kDefaultQsoStyle;
  QsoList qsos;
  // The entities whose bureau doesn't forward cards, as the program carries them.
  NoBureauList noBureau;

 private:
  std::unique_ptr<QsoStore> store_;
  std::unique_ptr<CountryFile> countries_;
  std::string countriesPath_;
  bool countriesRead_ = false;
  std::string countryNotice_;
};

}  // namespace carteo
