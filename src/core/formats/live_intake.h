#pragma once
// Takes the QSOs of live sources into the QSO list as a transfer message appends: an empty list is
// first filled from the cache file, each QSO is appended while the list has room (a full list drops
// the rest silently), the active view is repainted and the cache file rewritten, silently when that
// fails. A QSO the list already holds as a contact (the import's duplicate test) is left out; the
// import's QSL-sent, date and range filters do not apply. Sources that name their QSOs by an ID
// (N1MM Logger+) may later edit or remove the QSO they sent, while it is still in the list.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/live_qso.h"
#include "model/qso_list.h"

namespace carteo {

class RepaintPort;

struct LiveUpdate {
  enum class Kind { kAdd, kReplace, kRemove };
  Kind kind = Kind::kAdd;
  std::string id;  // the source's name for the QSO; empty when it has none
  LiveQso qso;     // with kAdd and kReplace
};

struct LiveOutcome {
  int taken = 0;     // appended to the list
  int held = 0;      // left out, as contacts the list held already
  int dropped = 0;   // left out, the list being full
  int replaced = 0;  // edited in place
  int removed = 0;
};

class LiveIntake {
 public:
  // IDs remembered at once; beyond that the oldest are forgotten.
  static constexpr std::size_t kMaxIds = 4096;

  // Calls `taken` with every record appended, as the list holds it, once the cache file is saved.
  LiveIntake(QsoList& list, std::string cachePath, RepaintPort& repaint,
             std::function<void(const QsoRecord&)> taken = {});

  // Applies the updates of one datagram, then repaints and saves the cache file.
  LiveOutcome Apply(std::span<const LiveUpdate> updates);

  // QSOs appended since the start of the run.
  int TakenCount() const { return takenCount_; }

 private:
  // Where the QSO sent under `id` is in the list now; -1 when it is no longer there or the ID is
  // not known.
  int Find(const std::string& id);
  void Remember(const std::string& id, const QsoRecord& record);

  QsoList& list_;
  std::string cachePath_;
  RepaintPort& repaint_;
  std::function<void(const QsoRecord&)> taken_;
  std::unordered_map<std::string, QsoRecord> ids_;
  std::vector<std::string> idOrder_;  // in the order remembered, for forgetting the oldest
  int takenCount_ = 0;
};

}  // namespace carteo
