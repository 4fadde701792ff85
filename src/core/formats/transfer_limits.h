#pragma once
// How the transfer receiver keeps room for new senders and how long it waits for one, and how a
// sender that found no room tries again. Times are milliseconds of a monotonic clock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace carteo {

// A connection that brings no byte for this long is closed, between messages too.
inline constexpr int kTransferInactivityMs = 10000;
// A message must be whole this long after its first byte, however steadily it trickles in.
inline constexpr int kTransferMessageMs = 60000;
// The receiver holds at most this many connections at once.
inline constexpr std::size_t kMaxTransferConnections = 128;
// How long a sender that finds no room keeps trying before it gives up.
inline constexpr int kTransferRetryMs = 15000;

// The time limits of one connection: it is closed when no byte arrives for `inactivityMs`, and
// when a message is not whole `messageMs` after its first byte.
class TransferConnectionClock {
 public:
  TransferConnectionClock(std::int64_t acceptedAt, int inactivityMs, int messageMs);

  // Bytes arrived at `now`; the first ones since the connection was accepted or last answered
  // start a message.
  void BytesArrived(std::int64_t now);
  // The message was answered at `now`; the next one may follow on the same connection.
  void Answered(std::int64_t now);

  // When bytes last arrived, or the connection was accepted or answered.
  std::int64_t lastActivity() const { return last_; }
  // When the connection is to be closed unless its message is whole by then.
  std::int64_t Deadline() const;

 private:
  std::int64_t last_;
  std::int64_t messageStart_ = 0;
  bool inMessage_ = false;
  int inactivityMs_;
  int messageMs_;
};

// An open connection as the admission of a new one sees it.
struct TransferConnectionView {
  std::int64_t lastActivity = 0;
  bool holdsWholeMessage = false;  // waiting to be handled or being handled: never closed
};

struct TransferAdmission {
  bool admit = true;
  std::optional<std::size_t> close;  // the open connection to close first to make room
};

// Whether a new connection is taken while `open` connections are held and at most `limit` may
// be. When there is no room, the connection idle longest makes room, unless every connection holds
// a whole message: then the new one is turned away.
TransferAdmission AdmitTransferConnection(std::span<const TransferConnectionView> open,
                                          std::size_t limit);

// The pause before the next try of a sender that found no room, after `tries` tries and
// `elapsedMs` since the first: 100 ms, doubling up to 2 s, and never past `budgetMs`. None when
// the budget is spent.
std::optional<int> TransferRetryPause(int tries, std::int64_t elapsedMs, int budgetMs);

}  // namespace carteo
