#include "model/qso_fields.h"

#include <algorithm>

#include "base/text_encoding.h"

namespace carteo {

std::optional<QsoField> FindQsoField(std::string_view adifName) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  for (const QsoFieldRow& row : kQsoFieldRows) {
    if (std::ranges::equal(row.adifName, adifName, {}, {}, upper)) return row.field;
  }
  return std::nullopt;
}

std::string_view CutFieldValue(std::string_view value) {
  return CutUtf8(value, kQsoFieldMaxBytes);
}

const QsoFields::Entry* QsoFields::Find(QsoField field) const {
  const auto it = std::ranges::lower_bound(entries_, field, {}, &Entry::first);
  return it != entries_.end() && it->first == field ? &*it : nullptr;
}

std::string_view QsoFields::Get(QsoField field) const {
  const Entry* e = Find(field);
  return e != nullptr ? std::string_view(e->second) : std::string_view();
}

void QsoFields::Set(QsoField field, std::string_view value) {
  const auto it = std::ranges::lower_bound(entries_, field, {}, &Entry::first);
  const bool held = it != entries_.end() && it->first == field;
  value = CutFieldValue(value);
  if (value.empty()) {
    if (held) entries_.erase(it);
    return;
  }
  if (held) {
    it->second.assign(value);
  } else {
    entries_.emplace(it, field, std::string(value));
  }
}

}  // namespace carteo
