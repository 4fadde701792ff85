#pragma once
// WSJT-X announces every logged QSO twice, first as "QSO Logged" (type 5), then as "Logged ADIF"
// (type 12); older programs and some forks send only type 5. Each QSO is taken once: a type 5
// waits up to a second for the same sender's type 12, which is taken in its place; without one it
// is taken itself. Times are milliseconds of a monotonic clock that the caller passes in.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "formats/live_qso.h"

namespace carteo {

class WsjtxPairing {
 public:
  static constexpr std::int64_t kWaitMs = 1000;
  // Senders with a QSO waiting at once; more release the one that waited longest.
  static constexpr std::size_t kMaxWaiting = 64;

  // A type 5 from `sender` at `now`: its QSO waits. A QSO of the same sender still waiting is
  // released into `take` (its type 12 never came).
  void QsoLogged(const std::string& sender, LiveQso qso, std::int64_t now,
                 std::vector<LiveQso>& take);
  // A type 12 from `sender`: its QSOs go into `take`, and the sender's waiting QSO is dropped.
  void LoggedAdif(const std::string& sender, const std::vector<LiveQso>& qsos,
                  std::vector<LiveQso>& take);
  // Releases into `take` the QSOs that have waited kWaitMs by `now`.
  void Expire(std::int64_t now, std::vector<LiveQso>& take);
  // Releases every waiting QSO, as the listening ends.
  void Flush(std::vector<LiveQso>& take);

  // When the next waiting QSO is due; nothing when none waits.
  std::optional<std::int64_t> NextDue() const;
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  struct Pending {
    std::string sender;
    LiveQso qso;
    std::int64_t due = 0;
  };
  std::deque<Pending> waiting_;  // in order of arrival, so also of their due times
};

}  // namespace carteo
