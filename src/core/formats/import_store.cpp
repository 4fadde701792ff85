#include "formats/import_store.h"

namespace carteo {

ImportStore::ImportStore(QsoList& list) : list_(list) {
  keys_.Reserve(QsoList::kCapacity);
  for (int i = 0; i < list.Count(); ++i) keys_.Insert(*list.At(i));
}

bool ImportStore::Add(const QsoTexts& texts, Handover handover) {
  if (Full()) return false;
  // The texts as the list would store them: converted, cut to their fields.
  QsoRecord record;
  StoreTexts(record, texts);
  if (!keys_.Insert(record)) {
    if (handover == Handover::kFirst) ++skipped_;
    return false;
  }
  return list_.Append(texts);
}

}  // namespace carteo
