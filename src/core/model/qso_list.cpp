#include "model/qso_list.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/fixed_text.h"

namespace carteo {

void StoreTexts(QsoRecord& r, const QsoTexts& t) {
  CopyText(r.call, t.call);
  CopyText(r.date, t.date);
  CopyText(r.time, t.time);
  CopyText(r.freqMode, t.freqMode);
  CopyText(r.power, t.power);
  CopyText(r.report, t.report);
}

bool SameCall(const QsoRecord& a, const QsoRecord& b) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  const std::string_view x = TextOf(a.call), y = TextOf(b.call);
  return std::ranges::equal(x, y, [&](char p, char q) { return upper(p) == upper(q); });
}

void QsoList::Reset() {
  count = 0;
  std::ranges::fill(records, QsoRecord{});
}

bool QsoList::operator==(const QsoList& other) const {
  return count == other.count && std::equal(records, records + count, other.records);
}

const QsoRecord* QsoList::At(int i) const {
  return i >= 0 && i < count ? &records[i] : nullptr;
}

bool QsoList::Append(const QsoTexts& texts, QsoFields fields) {
  if (count >= kCapacity) return false;
  StoreTexts(records[count], texts);
  records[count].fields = std::move(fields);
  ++count;
  return true;
}

void QsoList::ReplaceAt(int i, const QsoTexts& texts) {
  if (i < 0 || i >= count) return;
  StoreTexts(records[i], texts);
}

void QsoList::RemoveAt(int i) {
  if (i < 0 || i >= count) return;
  for (int j = i; j < count - 1; ++j) records[j] = std::move(records[j + 1]);
  --count;
}

void QsoList::RemoveSpan(QsoSpan span) {
  const std::int64_t begin = std::clamp<std::int64_t>(span.first, 0, count);
  const std::int64_t end =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(span.first) + span.count, begin, count);
  std::move(records + end, records + count, records + begin);
  count -= static_cast<std::int32_t>(end - begin);
}

void QsoList::SortByCall() {
  // An exchange sort that never swaps equal calls, so records with the same call keep their order.
  if (count < 2) return;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int j = 0; j + 1 < count; ++j) {
      if (std::strncmp(records[j].call, records[j + 1].call, QsoRecord::kFieldSize) > 0) {
        std::swap(records[j], records[j + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace carteo
