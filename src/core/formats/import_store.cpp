/*
 * Guards an import's appends: the constructor seeds the key set with every QSO the list holds, and
 * Add tests each new record against the printed set, then against those keys.
 */
#include "formats/import_store.h"

#include <utility>

namespace carteo {

ImportStore::ImportStore(QsoList& list, const QsoKeySet* printed) : list_(list), printed_(printed) {
  keys_.Reserve(QsoList::kCapacity);
  for (int i = 0; i < list.Count(); ++i) keys_.Insert(*list.At(i));
}

bool ImportStore::Add(const QsoTexts& texts, Handover handover, QsoFields fields) {
  if (Full()) return false;
  // The texts as the list would store them: converted, cut to their fields.
  QsoRecord record;
  StoreTexts(record, texts);
  if (printed_ != nullptr && printed_->Contains(record)) {
    // Inserting the key counts a printed contact once, however often the file repeats it.
    if (handover == Handover::kFirst && keys_.Insert(record)) ++printedSkipped_;
    return false;
  }
  if (!keys_.Insert(record)) {
    if (handover == Handover::kFirst) ++skipped_;
    return false;
  }
  return list_.Append(texts, std::move(fields));
}

}  // namespace carteo
