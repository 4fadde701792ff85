#pragma once
// Takes what a live decoder read into a QSO list the way the program does, and checks the list's
// rules and that every QSO taken has a call.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "list_checks.h"
#include "model/settings.h"
#include "process_folder.h"
#include "store/live_intake.h"

namespace carteo::fuzzing {

inline const std::string& LiveCachePath() {
  static const ProcessFolder folder("carteo-fuzz-live-");
  static const std::string path = folder.PathOf(kCacheFileName);
  return path;
}

inline void TakeAndCheck(std::span<const LiveUpdate> updates) {
  for (const LiveUpdate& u : updates) {
    if (u.kind != LiveUpdate::Kind::kRemove && u.qso.call.empty()) std::abort();
  }
  std::filesystem::remove(LiveCachePath());
  std::filesystem::remove(StorePathFor(LiveCachePath()));
  auto list = std::make_unique<QsoList>();
  QsoStore store(*list, LiveCachePath());
  LiveIntake intake(store);
  const LiveOutcome out = intake.Apply(updates);
  if (!out.saved.ok || out.taken != list->Count() ||
      out.taken + out.held + out.dropped + out.replaced > static_cast<int>(updates.size())) {
    std::abort();
  }
  CheckList(*list);
}

}  // namespace carteo::fuzzing
