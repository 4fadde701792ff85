#pragma once
// The pieces of the application's state that the lower layers are handed (the settings, the QSO
// list and the QSO data style), for tests of those layers, which can't see the application object.

#include "base/profile.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "model/settings.h"

namespace carteo::testing {

struct StateParts {
  explicit StateParts(Profile& profile) : settings(profile) {}
  Settings settings;
  TextStyle qsoStyle = kDefaultQsoStyle;
  QsoList qsos;
};

}  // namespace carteo::testing
