#pragma once
// The transfer message on a local socket: the identifier and the block's length as 32-bit
// little-endian numbers, then the block. The receiver answers each handled message with a 32-bit
// little-endian result. A stream socket has no message boundaries, so the reader collects one
// whole message before anything is handled.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace carteo {

inline constexpr std::size_t kTransferHeaderSize = 8;
inline constexpr std::size_t kTransferAnswerSize = 4;

std::string EncodeTransferMessage(std::uint32_t id, std::string_view block);
std::string EncodeTransferAnswer(std::int32_t answer);

// Collects one message from the bytes of a connection, header first. It never holds more than
// the header and a block of at most kMaxTransferBlock bytes.
class TransferMessageReader {
 public:
  enum class State { kIncomplete, kComplete, kTooLong };

  // How many more bytes the message needs; 0 once it is complete or refused.
  std::size_t Wanted() const;
  // Takes at most Wanted() of the `n` bytes at `p` and returns how many it took.
  std::size_t Feed(const char* p, std::size_t n);
  State state() const { return state_; }
  // True when some bytes of a message that is not yet complete have arrived.
  bool Started() const { return state_ == State::kIncomplete && (headerLen_ > 0); }

  std::uint32_t id() const { return id_; }
  const std::string& block() const { return block_; }
  // Gets ready for the next message on the same connection.
  void Restart();

 private:
  State state_ = State::kIncomplete;
  char header_[kTransferHeaderSize] = {};
  std::size_t headerLen_ = 0;
  std::uint32_t id_ = 0;
  std::size_t blockLen_ = 0;
  std::string block_;
};

}  // namespace carteo
