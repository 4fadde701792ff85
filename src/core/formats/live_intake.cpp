#include "formats/live_intake.h"

#include <algorithm>
#include <cstring>

#include "base/repaint_port.h"
#include "formats/import_store.h"
#include "formats/qso_cache.h"

namespace carteo {

LiveIntake::LiveIntake(QsoList& list, std::string cachePath, RepaintPort& repaint,
                       std::function<void(const QsoRecord&)> taken)
    : list_(list), cachePath_(std::move(cachePath)), repaint_(repaint), taken_(std::move(taken)) {}

int LiveIntake::Find(const std::string& id) {
  const auto it = ids_.find(id);
  if (it == ids_.end()) return -1;
  // The user may have edited, sorted or deleted since: the QSO is found by its bytes, which the
  // list's zero filling makes equal for equal texts.
  for (int i = list_.Count() - 1; i >= 0; --i) {
    if (*list_.At(i) == it->second) return i;
  }
  return -1;
}

void LiveIntake::Remember(const std::string& id, const QsoRecord& record) {
  if (id.empty()) return;
  if (!ids_.contains(id)) {
    if (idOrder_.size() >= kMaxIds) {
      ids_.erase(idOrder_.front());
      idOrder_.erase(idOrder_.begin());
    }
    idOrder_.push_back(id);
  }
  ids_[id] = record;
}

LiveOutcome LiveIntake::Apply(std::span<const LiveUpdate> updates) {
  LoadQsoCacheIfEmpty(list_, cachePath_);
  LiveOutcome outcome;
  ImportStore store(list_);
  std::vector<QsoRecord> taken;
  for (const LiveUpdate& u : updates) {
    const int at = u.id.empty() ? -1 : Find(u.id);
    if (u.kind == LiveUpdate::Kind::kRemove) {
      if (at < 0) continue;
      list_.RemoveAt(at);
      ids_.erase(u.id);
      std::erase(idOrder_, u.id);
      ++outcome.removed;
      continue;
    }
    // A QSO sent again under an ID already taken replaces it.
    if (at >= 0) {
      list_.ReplaceAt(at, u.qso.Texts());
      Remember(u.id, *list_.At(at));
      ++outcome.replaced;
      continue;
    }
    if (u.kind == LiveUpdate::Kind::kReplace) continue;
    if (store.Full()) {
      ++outcome.dropped;
      continue;
    }
    if (!store.Add(u.qso.Texts())) {
      ++outcome.held;
      continue;
    }
    const QsoRecord& record = *list_.At(list_.Count() - 1);
    Remember(u.id, record);
    ++outcome.taken;
    ++takenCount_;
    taken.push_back(record);
  }
  repaint_.RepaintActiveView();
  // A failed save is not shown: the QSOs stay in the list and reach the file with the next save.
  SaveQsoCache(list_, cachePath_);
  if (taken_) {
    for (const QsoRecord& r : taken) taken_(r);
  }
  return outcome;
}

}  // namespace carteo
