#pragma once
// The rules every QSO list keeps, whatever arrived: a count of 0 to 1000, and every field of every
// record a text with its NUL within its 20 bytes and only zeros after it. Aborts when one is
// broken.

#include <cstdlib>
#include <cstring>

#include "model/qso_list.h"

namespace carteo::fuzzing {

inline bool FieldIsWhole(const char* field) {
  const void* nul = std::memchr(field, 0, QsoRecord::kFieldSize);
  if (nul == nullptr) return false;
  for (const char* p = static_cast<const char*>(nul); p < field + QsoRecord::kFieldSize; ++p) {
    if (*p != 0) return false;
  }
  return true;
}

inline void CheckList(const QsoList& list) {
  if (list.count < 0 || list.count > QsoList::kCapacity) std::abort();
  for (int i = 0; i < list.count; ++i) {
    const QsoRecord& r = list.records[i];
    for (const char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) {
      if (!FieldIsWhole(f)) std::abort();
    }
  }
}

}  // namespace carteo::fuzzing
