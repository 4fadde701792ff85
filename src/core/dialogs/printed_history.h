#pragma once
// The Printed dialog's rules: the print history shown day by day, and a day's QSOs put back on
// the list, for a reprint after the paper jammed or the labels came out crooked.

#include <span>
#include <string>
#include <vector>

#include "store/qso_store.h"

namespace carteo {

// The QSOs put on paper on one day (UTC), newest first.
struct PrintedDay {
  std::string day;  // "YYYY-MM-DD"
  std::vector<PrintedQso> qsos;
};

// `history` as the store gives it, newest first, grouped by the day of its time; the days come
// newest first.
std::vector<PrintedDay> GroupByDay(std::vector<PrintedQso> history);

// The time of day of a history entry: "HH:MM:SS" of "YYYY-MM-DD HH:MM:SS".
std::string TimeOfDay(const PrintedQso& printed);

struct PutBackCount {
  int added = 0;
  int alreadyListed = 0;  // the list held the contact already, or the day held it twice
  int noRoom = 0;         // left out because the list was full
};

// Appends the QSOs of `printed` (newest first, as a day holds them) to `list` in the order they
// were printed, each with all its fields; a contact the list holds already goes once only, and
// none goes once the list is full.
PutBackCount PutBack(QsoList& list, std::span<const PrintedQso> printed);

struct PutBackResult {
  StoreResult store;
  PutBackCount count;
};

// PutBack as one change of the store, on the list as it is stored now.
PutBackResult PutBackDay(QsoStore& store, std::span<const PrintedQso> printed);

// What the user is told once a day has been put back: "3 QSOs put back on the list." and, as it
// happened, how many were on the list already and how many found no room.
std::string PutBackMessage(const PutBackCount& count);

}  // namespace carteo
