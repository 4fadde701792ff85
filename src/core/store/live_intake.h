#pragma once
// Takes the QSOs of live sources into the QSO list as a transfer message appends: the QSOs of the
// datagrams read at once are one change of the QSO store, each appended while the list has room (a
// full list drops the rest, and says which). A QSO the list already holds as a contact (the
// import's duplicate test) is left out before any change of the store: a logger that sends its log
// again costs no transaction. The import's QSL-sent, date and range filters do not apply. A change
// that can't be saved is reported in the outcome, never taken as saved. Sources that name their
// QSOs by an ID (N1MM Logger+) may later edit or remove the QSO they sent, while it is still in the
// list.

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/live_qso.h"
#include "model/qso_list.h"
#include "store/qso_store.h"

namespace carteo {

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
  // As the list holds them, once saved; when the change could not be saved, every QSO that the
  // datagrams brought and the list did not hold, none of which is in the list.
  std::vector<QsoRecord> takenQsos;
  std::vector<QsoRecord> droppedQsos;  // as they would have been stored
  StoreResult saved;
};

// What the live sources brought since the start of the run.
struct LiveTotals {
  int taken = 0;
  int held = 0;
  int dropped = 0;
};

class LiveIntake {
 public:
  // IDs remembered at once; beyond that the oldest are forgotten.
  static constexpr std::size_t kMaxIds = 4096;

  explicit LiveIntake(QsoStore& store) : store_(store) {}

  // Applies the updates of the datagrams read at once as one change of the store; none when every
  // update adds a contact that the list holds already.
  LiveOutcome Apply(std::span<const LiveUpdate> updates);

  const LiveTotals& Totals() const { return totals_; }

 private:
  // Where the QSO sent under `id` is in `list`; -1 when it is no longer there or the ID is not
  // known.
  int Find(const QsoList& list, const std::string& id) const;
  void Remember(const std::string& id, const QsoRecord& record);
  void Forget(const std::string& id);

  QsoStore& store_;
  std::unordered_map<std::string, QsoRecord> ids_;
  std::vector<std::string> idOrder_;  // in the order remembered, for forgetting the oldest
  LiveTotals totals_;
};

}  // namespace carteo
