#include "app/app_state.h"

namespace carteo {

void AppState::LoadQsosAtStart() {
  qsos.Reset();
  Store().Refresh();
}

QsoStore& AppState::Store() {
  if (!store_) store_ = std::make_unique<QsoStore>(qsos, settings.cacheFileName.str());
  return *store_;
}

}  // namespace carteo
