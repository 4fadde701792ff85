/*
 * Builds the user-facing lines about live QSO intake: a dropped QSO, datagrams that held no QSO,
 * the closing summary of a listen run, and a gate that reports a full list once per stretch of
 * drops.
 */
#include "app/live_report.h"

#include <string_view>

#include "base/fixed_text.h"
#include "model/qso_list.h"

namespace carteo {

namespace {

// "1 QSO" or "N QSOs".
std::string Count(int n, std::string_view one, std::string_view many) {
  // Only 1 takes the singular form, so 0 gives "0 QSOs".
  std::string out = std::to_string(n);
  out.push_back(' ');
  out.append(n == 1 ? one : many);
  return out;
}

}  // namespace

std::string DroppedQsoLine(const QsoRecord& qso) {
  std::string out = "QSO from ";
  out.append(TextOf(qso.call));
  out.append(" dropped: the QSO list is full (");
  // The number comes from QsoList::kCapacity, not from a literal.
  out.append(std::to_string(QsoList::kCapacity));
  out.append(" QSOs).");
  return out;
}

std::string NotQsosLine(int datagrams) {
  // Zero and negative counts give no line.
  if (datagrams <= 0) return {};
  std::string out = Count(datagrams, "datagram", "datagrams");
  out.append(datagrams == 1 ? " was not a QSO." : " were not QSOs.");
  return out;
}

std::string ListenSummary(const LiveTotals& totals, int notSaved, int notQsos) {
  std::string out = Count(totals.taken, "QSO", "QSOs");
  out.append(" taken, ");
  out.append(std::to_string(totals.held));
  out.append(" already in the list, ");
  out.append(std::to_string(totals.dropped));
  out.append(" dropped as the list was full");
  if (notSaved > 0) {
    out.append(", ");
    out.append(std::to_string(notSaved));
    out.append(" not saved");
  }
  out.append(".\n");
  // NotQsosLine ends without a line feed, so one is added here.
  if (notQsos > 0) out.append(NotQsosLine(notQsos)).push_back('\n');
  return out;
}

bool ListFullNotice::Note(const LiveOutcome& outcome) {
  // The reset comes before the check, so an outcome that both took and dropped QSOs is reported
  // again.
  if (outcome.taken > 0) told_ = false;
  if (outcome.dropped == 0 || told_) return false;
  told_ = true;
  return true;
}

}  // namespace carteo
