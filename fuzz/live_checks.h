#pragma once
// Takes what a live decoder read into a QSO list the way the program does, and checks the list's
// rules and that every QSO taken has a call.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "list_checks.h"
#include "model/settings.h"
#include "store/live_intake.h"

namespace carteo::fuzzing {

// A folder of this process for the cache file, so runs side by side don't meet; it goes when the
// process ends normally (libFuzzer ends that way after its runs or its time).
class LiveFolder {
 public:
  LiveFolder()
      : dir_(std::filesystem::temp_directory_path() /
             ("carteo-fuzz-live-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~LiveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LiveFolder(const LiveFolder&) = delete;
  LiveFolder& operator=(const LiveFolder&) = delete;
  std::string CachePath() const { return (dir_ / kCacheFileName).string(); }

 private:
  std::filesystem::path dir_;
};

inline const std::string& LiveCachePath() {
  static const LiveFolder folder;
  static const std::string path = folder.CachePath();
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
