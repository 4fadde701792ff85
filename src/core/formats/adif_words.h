#pragma once
// The ADIF scanner's tests on eight characters at a time, and the scan of a short tag made of them.
// A word holds the characters with the first in the lowest byte, whatever the machine's byte order,
// so that the first flagged byte is the lowest. A flag is a byte's high bit.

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

// Room that ScanShortTag needs behind the '<': the four words it reads.
inline constexpr int kShortTagRoom = 33;

// What ScanShortTag found. The name comes as whole words, for the reader to store as they are:
// they carry its NUL already, and the first word is the name's key as it is.
struct ShortTag {
  bool found = false;
  int inner = 0;  // characters between the brackets
  int nameLength = 0;
  std::uint64_t name0 = 0, name1 = 0;  // the name in upper case, then NULs
  // The offset of the next tag's '<' from this one's; 0 when it is not among the words read.
  int nextTag = 0;
};

// The bytes that end a tag's name: ':' and '>', which differ only in the bit 0x04. Exact up to
// the first one.
inline std::uint64_t NameEnds(std::uint64_t w) {
  return BytesEqual(w | kEachByte * 0x04, '>');
}

// Scans the tag whose '<' is at `start`, with kShortTagRoom characters at hand, when it has at
// most 15 characters between its brackets and none of them is skipped: the tags that programs
// write. Scanned a word at a time, without a branch per character. The words read also show
// where the next '<' is when the value after the tag is short. Finding it here, from the same
// words, instead of searching again from the end of the tag or value, saves a round of reading
// and comparing that every tag would otherwise wait for.
inline ShortTag ScanShortTag(const char* start) {
  ShortTag tag;
  const std::uint64_t w0 = LoadWord(start + 1);
  const std::uint64_t w1 = LoadWord(start + 9);
  const std::uint64_t close0 = BytesEqual(w0, '>');
  // The first '<' among the words read; FirstFlagged gives 8 for a word without one.
  int at = 0;
  if (close0) {
    if (SkippedBytes(w0) & UpToFirst(close0)) return {};
    tag.inner = FirstFlagged(close0);
    const std::uint64_t nameEnd = NameEnds(w0);
    tag.nameLength = FirstFlagged(nameEnd);
    tag.name0 = ToUpperWord(w0) & BytesBefore(nameEnd);
    at = FirstFlagged(BytesEqual(w0, '<'));
    if (at == 8) at += FirstFlagged(BytesEqual(w1, '<'));
  } else {
    const std::uint64_t close1 = BytesEqual(w1, '>');
    if (close1 == 0 || (SkippedBytes(w0) | (SkippedBytes(w1) & UpToFirst(close1))) != 0) {
      return {};
    }
    tag.inner = 8 + FirstFlagged(close1);
    const std::uint64_t upper0 = ToUpperWord(w0);
    // Without a '>', the first word can hold only a ':' to end the name.
    if (const std::uint64_t colon0 = NameEnds(w0)) {
      tag.nameLength = FirstFlagged(colon0);
      tag.name0 = upper0 & BytesBefore(colon0);
    } else {
      const std::uint64_t nameEnd = NameEnds(w1);
      tag.nameLength = 8 + FirstFlagged(nameEnd);
      tag.name0 = upper0;
      tag.name1 = ToUpperWord(w1) & BytesBefore(nameEnd);
    }
    // A '<' in the first word lies inside the tag, where it doesn't count.
    at = 8 + FirstFlagged(BytesEqual(w1, '<'));
  }
  tag.found = true;
  // Each further word counts only while no word before it had one. The first flag of a word
  // may stand inside the tag; the '<' found counts only when it comes after the '>'.
  if (at == 16) at += FirstFlagged(BytesEqual(LoadWord(start + 17), '<'));
  if (at == 24) at += FirstFlagged(BytesEqual(LoadWord(start + 25), '<'));
  tag.nextTag = at < 32 && at > tag.inner ? 1 + at : 0;
  return tag;
}

}  // namespace carteo::adif_words
