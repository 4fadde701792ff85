#include "app/app_state.h"

#include "formats/qso_cache.h"

namespace carteo {

void AppState::LoadQsosAtStart() {
  qsos.Reset();
  LoadQsoCacheIfEmpty(qsos, settings.cacheFileName.str());
}

}  // namespace carteo
