#include "store/live_intake.h"

#include <algorithm>
#include <utility>

#include "formats/import_store.h"

namespace carteo {

int LiveIntake::Find(const QsoList& list, const std::string& id) const {
  const auto it = ids_.find(id);
  if (it == ids_.end()) return -1;
  // The user, or another program, may have edited, sorted or deleted since: the QSO is found by
  // its texts and fields.
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (*list.At(i) == it->second) return i;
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

void LiveIntake::Forget(const std::string& id) {
  ids_.erase(id);
  std::erase(idOrder_, id);
}

LiveOutcome LiveIntake::Apply(std::span<const LiveUpdate> updates) {
  LiveOutcome outcome;
  // What the datagram does to the IDs, kept back until the change is saved.
  std::vector<std::pair<std::string, QsoRecord>> remembered;
  std::vector<std::string> forgotten;
  outcome.saved = store_.Change([&](QsoList& list) {
    outcome = LiveOutcome{};
    remembered.clear();
    forgotten.clear();
    ImportStore store(list);
    for (const LiveUpdate& u : updates) {
      const int at = u.id.empty() ? -1 : Find(list, u.id);
      if (u.kind == LiveUpdate::Kind::kRemove) {
        if (at < 0) continue;
        list.RemoveAt(at);
        forgotten.push_back(u.id);
        ++outcome.removed;
        continue;
      }
      // A QSO sent again under an ID already taken replaces it.
      if (at >= 0) {
        list.ReplaceAt(at, u.qso.Texts());
        list.records[at].fields = u.qso.fields;
        remembered.emplace_back(u.id, *list.At(at));
        ++outcome.replaced;
        continue;
      }
      if (u.kind == LiveUpdate::Kind::kReplace) continue;
      if (store.Full()) {
        ++outcome.dropped;
        continue;
      }
      if (!store.Add(u.qso.Texts(), Handover::kFirst, u.qso.fields)) {
        ++outcome.held;
        continue;
      }
      const QsoRecord& record = *list.At(list.Count() - 1);
      remembered.emplace_back(u.id, record);
      ++outcome.taken;
      outcome.takenQsos.push_back(record);
    }
  });
  if (!outcome.saved.ok) {
    // Nothing was saved: every QSO the datagram brought is one the user must hear about, also when
    // the store could not even be opened.
    const StoreResult saved = outcome.saved;
    outcome = LiveOutcome{};
    outcome.saved = saved;
    for (const LiveUpdate& u : updates) {
      if (u.kind == LiveUpdate::Kind::kRemove) continue;
      QsoRecord& r = outcome.takenQsos.emplace_back();
      StoreTexts(r, u.qso.Texts());
      r.fields = u.qso.fields;
    }
    return outcome;
  }
  for (const std::string& id : forgotten) Forget(id);
  for (auto& [id, record] : remembered) Remember(id, record);
  takenCount_ += outcome.taken;
  return outcome;
}

}  // namespace carteo
