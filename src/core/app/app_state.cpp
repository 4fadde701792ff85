#include "app/app_state.h"

#include <utility>

namespace carteo {

void AppState::LoadQsosAtStart() {
  qsos.Reset();
  Store().Refresh();
}

QsoStore& AppState::Store() {
  if (!store_) store_ = std::make_unique<QsoStore>(qsos, settings.cacheFileName.str());
  return *store_;
}

const CountryFile* AppState::Countries() {
  const std::string path = settings.CountryFile.str();
  if (countriesRead_ && path == countriesPath_) return countries_.get();
  countriesRead_ = true;
  countriesPath_ = path;
  countries_.reset();
  countryNotice_.clear();
  std::string error;
  if (auto file = LoadCountryFile(path, &error)) {
    countries_ = std::make_unique<CountryFile>(std::move(*file));
  } else {
    countryNotice_ = "No country file at ";
    countryNotice_ += path;
    countryNotice_ += " (";
    countryNotice_ += error;
    countryNotice_ += "): the country fields of the cards stay empty.";
  }
  return countries_.get();
}

std::string AppState::TakeCountryFileNotice() {
  return std::exchange(countryNotice_, {});
}

}  // namespace carteo
