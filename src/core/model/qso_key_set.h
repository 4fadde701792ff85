#pragma once
// The contacts that a set of records holds, for telling whether a QSO is one of them without
// walking the list: two QSOs are the same contact when their call (letters in either case), date,
// time and frequency-and-mode texts are the same, as the list stores them. Power and report don't
// count; a contact logged twice is still one card. A frequency in MHz is compared by its value:
// loggers write 14.025, 14.02500 or 14.025000 for the same dial.

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_set>

#include "model/qso_record.h"

namespace carteo {

class QsoKeySet {
 public:
  void Reserve(std::size_t n) { keys_.reserve(n); }
  std::size_t Size() const { return keys_.size(); }

  // Adds the record's contact; false when the set held it already.
  bool Insert(const QsoRecord& r) { return keys_.insert(KeyOf(r)).second; }
  bool Contains(const QsoRecord& r) const { return keys_.contains(KeyOf(r)); }

 private:
  // The four fields' texts, each up to its NUL and zero-filled, the call's letters in upper case.
  struct Key {
    std::array<char, 4 * QsoRecord::kFieldSize> bytes;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string_view>{}(std::string_view(k.bytes.data(), k.bytes.size()));
    }
  };
  static Key KeyOf(const QsoRecord& r);

  std::unordered_set<Key, KeyHash> keys_;
};

}  // namespace carteo
