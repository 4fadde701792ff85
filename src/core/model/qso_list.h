#pragma once
// The application's one list of contacts to confirm: a count and a fixed array of 1000 records.

#include <cstdint>

#include "model/qso_record.h"

namespace carteo {

// Consecutive list positions: `count` records from `first` on.
struct QsoSpan {
  int first = 0;
  int count = 0;

  bool operator==(const QsoSpan&) const = default;
};

class QsoList {
 public:
  static constexpr int kCapacity = 1000;

  void Reset();
  int Count() const { return count; }
  // The record at `i`; nullptr when `i` is outside 0 to Count() - 1.
  const QsoRecord* At(int i) const;
  bool Append(const QsoTexts& texts, QsoFields fields = {});
  // Replaces the six texts; the record keeps its other fields.
  void ReplaceAt(int i, const QsoTexts& texts);
  void RemoveAt(int i);
  // Removes the records of `span` that lie in the list; the others close up in their order.
  void RemoveSpan(QsoSpan span);
  void SortByCall();
  // The count becomes 0; the records' bytes stay as they were.
  void Clear() { count = 0; }

  // Two lists are equal when they hold the same records in the same order.
  bool operator==(const QsoList& other) const;

  std::int32_t count = 0;
  QsoRecord records[kCapacity] = {};
};

// Whether two QSOs are with the same station: their calls are the same, letters in either case.
bool SameCall(const QsoRecord& a, const QsoRecord& b);

// Writes the six texts into `r`, each cut to 19 characters and zero-filled.
void StoreTexts(QsoRecord& r, const QsoTexts& texts);

}  // namespace carteo
