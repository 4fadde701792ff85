#include "formats/wsjtx_pairing.h"

#include <algorithm>

namespace carteo {

namespace {
template <typename Queue>
auto FindSender(Queue& waiting, const std::string& sender) {
  return std::find_if(waiting.begin(), waiting.end(),
                      [&](const auto& p) { return p.sender == sender; });
}
}  // namespace

void WsjtxPairing::QsoLogged(const std::string& sender, LiveQso qso, std::int64_t now,
                             std::vector<LiveQso>& take) {
  if (auto it = FindSender(waiting_, sender); it != waiting_.end()) {
    take.push_back(std::move(it->qso));
    waiting_.erase(it);
  }
  if (waiting_.size() >= kMaxWaiting) {
    take.push_back(std::move(waiting_.front().qso));
    waiting_.pop_front();
  }
  waiting_.push_back({sender, std::move(qso), now + kWaitMs});
}

void WsjtxPairing::LoggedAdif(const std::string& sender, const std::vector<LiveQso>& qsos,
                              std::vector<LiveQso>& take) {
  if (auto it = FindSender(waiting_, sender); it != waiting_.end()) waiting_.erase(it);
  take.insert(take.end(), qsos.begin(), qsos.end());
}

void WsjtxPairing::Expire(std::int64_t now, std::vector<LiveQso>& take) {
  while (!waiting_.empty() && waiting_.front().due <= now) {
    take.push_back(std::move(waiting_.front().qso));
    waiting_.pop_front();
  }
}

void WsjtxPairing::Flush(std::vector<LiveQso>& take) {
  for (Pending& p : waiting_) take.push_back(std::move(p.qso));
  waiting_.clear();
}

std::optional<std::int64_t> WsjtxPairing::NextDue() const {
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front().due;
}

}  // namespace carteo
