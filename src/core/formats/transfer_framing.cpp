#include "formats/transfer_framing.h"

#include <algorithm>

#include "base/little_endian.h"
#include "formats/qso_transfer.h"

namespace carteo {

std::string EncodeTransferMessage(std::uint32_t id, std::string_view block) {
  std::string out;
  out.reserve(kTransferHeaderSize + block.size());
  AppendLE32(out, id);
  AppendLE32(out, static_cast<std::uint32_t>(block.size()));
  out.append(block);
  return out;
}

std::string EncodeTransferAnswer(std::int32_t answer) {
  std::string out;
  AppendLE32(out, static_cast<std::uint32_t>(answer));
  return out;
}

std::size_t TransferMessageReader::Wanted() const {
  if (state_ != State::kIncomplete) return 0;
  if (headerLen_ < kTransferHeaderSize) return kTransferHeaderSize - headerLen_;
  return blockLen_ - block_.size();
}

std::size_t TransferMessageReader::Feed(const char* p, std::size_t n) {
  std::size_t taken = 0;
  if (state_ == State::kIncomplete && headerLen_ < kTransferHeaderSize) {
    const std::size_t k = std::min(n, kTransferHeaderSize - headerLen_);
    std::copy_n(p, k, header_ + headerLen_);
    headerLen_ += k;
    taken += k;
    if (headerLen_ < kTransferHeaderSize) return taken;
    id_ = ReadLE32(header_);
    const std::uint32_t len = ReadLE32(header_ + 4);
    // A length beyond a full list's worth is refused before anything is allocated for it.
    if (len > kMaxTransferBlock) {
      state_ = State::kTooLong;
      return taken;
    }
    blockLen_ = len;
    block_.reserve(blockLen_);
  }
  if (state_ != State::kIncomplete) return taken;
  const std::size_t k = std::min(n - taken, blockLen_ - block_.size());
  block_.append(p + taken, k);
  taken += k;
  if (block_.size() == blockLen_) state_ = State::kComplete;
  return taken;
}

void TransferMessageReader::Restart() {
  state_ = State::kIncomplete;
  headerLen_ = 0;
  id_ = 0;
  blockLen_ = 0;
  block_.clear();
}

}  // namespace carteo
