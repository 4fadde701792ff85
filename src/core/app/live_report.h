#pragma once
// What the live sources did, in the words the user reads: the line of a QSO that a full list
// dropped, the count of datagrams that were no QSOs, the summary at the end of carteo --listen, and
// when the window tells that the list is full.

#include <string>

#include "model/qso_record.h"
#include "store/live_intake.h"

namespace carteo {

// "QSO from CALL dropped: the QSO list is full (1000 QSOs)." in the list's 8-bit text.
std::string DroppedQsoLine(const QsoRecord& qso);

// "N datagrams were not QSOs." ("1 datagram was not a QSO."); empty for none.
std::string NotQsosLine(int datagrams);

// "N QSOs taken, N already in the list, N dropped as the list was full." with ", N not saved"
// before the full stop when QSOs could not be saved, then the line of datagrams that were no QSOs
// when there were any; the lines end with a line feed.
std::string ListenSummary(const LiveTotals& totals, int notSaved, int notQsos);

// The status bar's line when a full list drops live QSOs.
inline constexpr char kLiveListFullText[] =
    "The QSO list is full (1000 QSOs): further live QSOs are dropped.";

// Tells once that a full list drops live QSOs: Note is true for the first outcome that dropped
// any, and again only after the list has taken a live QSO since.
class ListFullNotice {
 public:
  bool Note(const LiveOutcome& outcome);

 private:
  bool told_ = false;
};

}  // namespace carteo
