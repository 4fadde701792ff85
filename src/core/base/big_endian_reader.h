#pragma once
// Reads big-endian numbers and length-prefixed byte strings out of a block of bytes, never past
// its end: a read that would pass it fails, and every read after it fails too, so a decoder may
// read a whole message and look once at the end whether it was all there.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace carteo {

class BigEndianReader {
 public:
  explicit BigEndianReader(std::string_view data) : data_(data) {}

  bool ReadU8(std::uint8_t& v) { return ReadNumber(v); }
  bool ReadU32(std::uint32_t& v) { return ReadNumber(v); }
  bool ReadU64(std::uint64_t& v) { return ReadNumber(v); }
  bool ReadI32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!ReadNumber(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  bool ReadI64(std::int64_t& v) {
    std::uint64_t u = 0;
    if (!ReadNumber(u)) return false;
    v = static_cast<std::int64_t>(u);
    return true;
  }
  // `n` bytes as they stand; the view points into the block.
  bool ReadBytes(std::size_t n, std::string_view& out) {
    if (failed_ || n > data_.size() - pos_) return Fail();
    out = data_.substr(pos_, n);
    pos_ += n;
    return true;
  }

  bool AtEnd() const { return pos_ == data_.size(); }
  bool Failed() const { return failed_; }

 private:
  template <typename T>
  bool ReadNumber(T& v) {
    if (failed_ || sizeof(T) > data_.size() - pos_) return Fail();
    T r = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      r = static_cast<T>((r << 8) | static_cast<unsigned char>(data_[pos_ + i]));
    }
    pos_ += sizeof(T);
    v = r;
    return true;
  }
  bool Fail() {
    failed_ = true;
    return false;
  }

  std::string_view data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace carteo
