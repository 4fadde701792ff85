#include "store/live_intake.h"

#include <algorithm>
#include <utility>

#include "formats/import_store.h"
#include "model/qso_key_set.h"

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
  // The contacts that the list holds, as another process may have left it: what is held already,
  // or came twice in these datagrams, is left out here and needs no change of the store.
  store_.Refresh();
  QsoKeySet known;
  known.Reserve(static_cast<std::size_t>(store_.View().Count()) + updates.size());
  for (int i = 0; i < store_.View().Count(); ++i) known.Insert(*store_.View().At(i));
  int heldBefore = 0;
  std::vector<LiveUpdate> pending;
  for (const LiveUpdate& u : updates) {
    if (u.kind == LiveUpdate::Kind::kAdd && !ids_.contains(u.id)) {
      QsoRecord record;
      StoreTexts(record, u.qso.Texts());
      if (!known.Insert(record)) {
        ++heldBefore;
        continue;
      }
    }
    pending.push_back(u);
  }
  LiveOutcome outcome;
  totals_.held += heldBefore;
  if (pending.empty()) {
    outcome.held = heldBefore;
    return outcome;
  }
  // What the datagrams do to the IDs, kept back until the change is saved.
  std::vector<std::pair<std::string, QsoRecord>> remembered;
  std::vector<std::string> forgotten;
  outcome.saved = store_.Change([&](QsoList& list) {
    outcome = LiveOutcome{};
    remembered.clear();
    forgotten.clear();
    ImportStore store(list);
    for (const LiveUpdate& u : pending) {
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
        StoreTexts(outcome.droppedQsos.emplace_back(), u.qso.Texts());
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
    // Nothing was saved: every QSO the datagrams brought and the list did not hold is one the user
    // must hear about, also when the store could not even be opened.
    const StoreResult saved = outcome.saved;
    outcome = LiveOutcome{};
    outcome.saved = saved;
    outcome.held = heldBefore;
    for (const LiveUpdate& u : pending) {
      if (u.kind == LiveUpdate::Kind::kRemove) continue;
      QsoRecord& r = outcome.takenQsos.emplace_back();
      StoreTexts(r, u.qso.Texts());
      r.fields = u.qso.fields;
    }
    return outcome;
  }
  outcome.held += heldBefore;
  for (const std::string& id : forgotten) Forget(id);
  for (auto& [id, record] : remembered) Remember(id, record);
  totals_.taken += outcome.taken;
  totals_.held += outcome.held - heldBefore;
  totals_.dropped += outcome.dropped;
  return outcome;
}

}  // namespace carteo
