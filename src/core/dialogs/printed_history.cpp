#include "dialogs/printed_history.h"

#include <string>
#include <utility>

#include "model/qso_key_set.h"

namespace carteo {

namespace {

std::string DayOf(const PrintedQso& printed) {
  return printed.when.substr(0, 10);
}

std::string Qsos(int n) {
  return std::to_string(n) + (n == 1 ? " QSO" : " QSOs");
}

}  // namespace

std::vector<PrintedDay> GroupByDay(std::vector<PrintedQso> history) {
  // Newest first, so the entries of one day lie together.
  std::vector<PrintedDay> days;
  for (PrintedQso& printed : history) {
    std::string day = DayOf(printed);
    if (days.empty() || days.back().day != day) days.push_back({std::move(day), {}});
    days.back().qsos.push_back(std::move(printed));
  }
  return days;
}

std::string TimeOfDay(const PrintedQso& printed) {
  return printed.when.size() > 11 ? printed.when.substr(11) : std::string();
}

PutBackCount PutBack(QsoList& list, std::span<const PrintedQso> printed) {
  QsoKeySet listed;
  listed.Reserve(static_cast<std::size_t>(list.Count()) + printed.size());
  for (int i = 0; i < list.Count(); ++i) listed.Insert(*list.At(i));
  PutBackCount count;
  for (auto it = printed.rbegin(); it != printed.rend(); ++it) {
    if (!listed.Insert(it->qso)) {
      ++count.alreadyListed;
    } else if (list.Append(TextsOf(it->qso), it->qso.fields)) {
      ++count.added;
    } else {
      ++count.noRoom;
    }
  }
  return count;
}

PutBackResult PutBackDay(QsoStore& store, std::span<const PrintedQso> printed) {
  PutBackResult result;
  result.store = store.Change([&](QsoList& list) { result.count = PutBack(list, printed); });
  return result;
}

std::string PutBackMessage(const PutBackCount& count) {
  // Appended piece by piece: GCC 12 at -O3 takes " " + std::string for an overlapping copy
  // (-Wrestrict).
  std::string text = Qsos(count.added);
  text.append(" put back on the list.");
  if (count.alreadyListed > 0) {
    text.append(" ").append(Qsos(count.alreadyListed));
    text.append(count.alreadyListed == 1 ? " was" : " were").append(" on the list already.");
  }
  if (count.noRoom > 0) {
    text.append(" ").append(Qsos(count.noRoom)).append(" found no room: the list holds ");
    text.append(std::to_string(QsoList::kCapacity)).append(" QSOs.");
  }
  return text;
}

}  // namespace carteo
