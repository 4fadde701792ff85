#pragma once
// The application object's state: the persisted settings, the QSO data font and colour and the QSO
// list. One per process; every part that needs it is handed it, or the piece of it that it needs.

#include "base/profile.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "model/settings.h"

namespace carteo {

class AppState {
 public:
  explicit AppState(Profile& profile) : settings(profile) {}

  // The QSO data font and colour as they are at every start.
  void ResetQsoDisplay() { qsoStyle = kDefaultQsoStyle; }
  // At start: the list that the last run left in the cache file, read before anything is shown or
  // printed so that the first page already carries it.
  void LoadQsosAtStart();

  Settings settings;
  TextStyle qsoStyle = kDefaultQsoStyle;
  QsoList qsos;
};

}  // namespace carteo
