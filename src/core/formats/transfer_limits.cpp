#include "formats/transfer_limits.h"

#include <algorithm>

namespace carteo {

namespace {
constexpr int kFirstRetryPauseMs = 100;
constexpr int kLongestRetryPauseMs = 2000;
}  // namespace

TransferConnectionClock::TransferConnectionClock(std::int64_t acceptedAt, int inactivityMs,
                                                 int messageMs)
    : last_(acceptedAt), inactivityMs_(inactivityMs), messageMs_(messageMs) {}

void TransferConnectionClock::BytesArrived(std::int64_t now) {
  if (!inMessage_) {
    inMessage_ = true;
    messageStart_ = now;
  }
  last_ = now;
}

void TransferConnectionClock::Answered(std::int64_t now) {
  inMessage_ = false;
  last_ = now;
}

std::int64_t TransferConnectionClock::Deadline() const {
  const std::int64_t idle = last_ + inactivityMs_;
  return inMessage_ ? std::min(idle, messageStart_ + messageMs_) : idle;
}

TransferAdmission AdmitTransferConnection(std::span<const TransferConnectionView> open,
                                          std::size_t limit) {
  if (open.size() < limit) return {};
  std::optional<std::size_t> idlest;
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (open[i].holdsWholeMessage) continue;
    if (!idlest || open[i].lastActivity < open[*idlest].lastActivity) idlest = i;
  }
  if (!idlest) return {false, std::nullopt};
  return {true, idlest};
}

std::optional<int> TransferRetryPause(int tries, std::int64_t elapsedMs, int budgetMs) {
  if (elapsedMs >= budgetMs) return std::nullopt;
  std::int64_t pause = kFirstRetryPauseMs;
  for (int t = 1; t < tries && pause < kLongestRetryPauseMs; ++t) pause *= 2;
  pause = std::min<std::int64_t>({pause, kLongestRetryPauseMs, budgetMs - elapsedMs});
  return static_cast<int>(pause);
}

}  // namespace carteo
