#pragma once
// Tests on eight characters at a time, for the ADIF scanner: a word holds them with the first
// character in the lowest byte, whatever the machine's byte order, so that the first flagged byte
// is the lowest. A flag is a byte's high bit.

#include <bit>
#include <cstdint>
#include <cstring>

namespace carteo::adif_words {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Turns the bytes of a word around on a big-endian machine; nothing to do on any other.
inline std::uint64_t LittleEndian(std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((w >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return r;
  }
  return w;
}

inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return LittleEndian(w);
}

inline void StoreWord(char* p, std::uint64_t w) {
  w = LittleEndian(w);
  std::memcpy(p, &w, sizeof w);
}

// The bytes equal to `c`. Exact up to the first such byte; bytes after it may be flagged wrongly,
// so only the first flag counts.
inline std::uint64_t BytesEqual(std::uint64_t w, char c) {
  const std::uint64_t x = w ^ (kEachByte * static_cast<unsigned char>(c));
  return (x - kEachByte) & ~x & kHighBits;
}

// The bytes that the ADIF reader skips: 0x80 and up, or below the blank. Exact for every byte:
// with each high bit set first, no subtraction borrows from the next byte.
inline std::uint64_t SkippedBytes(std::uint64_t w) {
  return (w | ~((w | kHighBits) - kEachByte * 0x20)) & kHighBits;
}

// Letters a to z in upper case, for the bytes before the first one from 0x80 up; from there on the
// bytes come out changed, unused. Below 0x80 no byte's sum carries into the next byte.
inline std::uint64_t ToUpperWord(std::uint64_t w) {
  const std::uint64_t fromA = w + kEachByte * (0x80 - 'a');
  const std::uint64_t pastZ = w + kEachByte * (0x80 - 'z' - 1);
  return w ^ (((fromA & ~pastZ) & kHighBits) >> 2);
}

// The index of the first flagged byte; 8 when none is.
inline int FirstFlagged(std::uint64_t flags) {
  return std::countr_zero(flags) / 8;
}

// Every bit up to the first flag, its own included; all bits when there is none.
inline std::uint64_t UpToFirst(std::uint64_t flags) {
  return flags ^ (flags - 1);
}

// Every bit of the bytes before the first flagged one; `flags` must have one.
inline std::uint64_t BytesBefore(std::uint64_t flags) {
  return UpToFirst(flags) >> 8;
}

// The bits of the lowest `n` bytes: none for 0 or less, all for 8 or more.
inline std::uint64_t LowBytes(int n) {
  if (n <= 0) return 0;
  return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
}

}  // namespace carteo::adif_words
