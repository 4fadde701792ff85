#include "model/qso_list.h"

#include <cstring>
#include <utility>

#include "base/fixed_text.h"

namespace carteo {

void StoreTexts(QSORecord& r, const QSOTexts& t) {
  CopyText(r.call, t.call);
  CopyText(r.date, t.date);
  CopyText(r.time, t.time);
  CopyText(r.freqMode, t.freqMode);
  CopyText(r.power, t.power);
  CopyText(r.report, t.report);
}

void QSOList::Reset() {
  count = 0;
  std::memset(records, 0, sizeof records);
}

const QSORecord* QSOList::At(int i) const {
  return i >= 0 && i < count ? &records[i] : nullptr;
}

bool QSOList::Append(const QSOTexts& texts) {
  if (count >= kCapacity) return false;
  StoreTexts(records[count], texts);
  ++count;
  return true;
}

void QSOList::ReplaceAt(int i, const QSOTexts& texts) {
  if (i < 0 || i >= count) return;
  StoreTexts(records[i], texts);
}

void QSOList::RemoveAt(int i) {
  if (i < 0 || i >= count) return;
  for (int j = i; j < count - 1; ++j) records[j] = records[j + 1];
  --count;
}

void QSOList::SortByCall() {
  // An exchange sort that never swaps equal calls, so records with the same call keep their order.
  if (count < 2) return;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int j = 0; j + 1 < count; ++j) {
      if (std::strncmp(records[j].call, records[j + 1].call, QSORecord::kFieldSize) > 0) {
        std::swap(records[j], records[j + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace carteo
