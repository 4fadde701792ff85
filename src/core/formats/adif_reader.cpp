#include "formats/adif_reader.h"

#include <bit>
#include <cstring>

#include "base/parse_number.h"

namespace carteo {

namespace {

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Eight characters at a time: the first character in the lowest byte, whatever the machine's byte
// order, so that the first flagged byte is the lowest.
constexpr std::uint64_t kEachByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Turns the bytes of a word around on a big-endian machine; nothing to do on any other.
std::uint64_t LittleEndian(std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((w >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return r;
  }
  return w;
}

std::uint64_t LoadWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return LittleEndian(w);
}

void StoreWord(char* p, std::uint64_t w) {
  w = LittleEndian(w);
  std::memcpy(p, &w, sizeof w);
}

// The high bit of each byte equal to `c`. Exact up to the first such byte; bytes after it may be
// flagged wrongly, so only the first flag counts.
std::uint64_t BytesEqual(std::uint64_t w, char c) {
  const std::uint64_t x = w ^ (kEachByte * static_cast<unsigned char>(c));
  return (x - kEachByte) & ~x & kHighBits;
}

// The high bit of each byte that NextChar skips: 0x80 and up, or below the blank. Exact for every
// byte: with each high bit set first, no subtraction borrows from the next byte.
std::uint64_t SkippedBytes(std::uint64_t w) {
  return (w | ~((w | kHighBits) - kEachByte * 0x20)) & kHighBits;
}

// Letters a to z in upper case, for the bytes below 0x80 (the others come out changed, unused).
std::uint64_t ToUpperWord(std::uint64_t w) {
  const std::uint64_t low = w & ~kHighBits;
  const std::uint64_t fromA = low + kEachByte * (0x80 - 'a');
  const std::uint64_t pastZ = low + kEachByte * (0x80 - 'z' - 1);
  return w ^ (((fromA & ~pastZ) & kHighBits) >> 2);
}

int FirstFlagged(std::uint64_t flags) {
  return std::countr_zero(flags) / 8;
}

// Every bit up to the first flag, its own included; all bits when there is none.
std::uint64_t UpToFirst(std::uint64_t flags) {
  return flags ^ (flags - 1);
}

// The first '<' in [p, end), or nullptr. Tags follow each other closely, so a word at a time beats
// a call to memchr.
const char* FindLessThan(const char* p, const char* const end) {
  for (; end - p >= 8; p += 8) {
    if (const std::uint64_t lt = BytesEqual(LoadWord(p), '<')) return p + FirstFlagged(lt);
  }
  for (; p < end; ++p) {
    if (*p == '<') return p;
  }
  return nullptr;
}

// The bits of the lowest `n` bytes: none for 0 or less, all for 8 or more.
std::uint64_t LowBytes(int n) {
  if (n <= 0) return 0;
  return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
}

// Room that ScanShortTag needs behind the '<': the four words it reads.
constexpr int kShortTagRoom = 33;

// What ScanShortTag found. The name comes as whole words, for the reader to store as they are: they
// carry its NUL already, and the first word is the name's key as it is.
struct ShortTag {
  bool found = false;
  int inner = 0;  // characters between the brackets
  int nameLength = 0;
  std::uint64_t name0 = 0, name1 = 0;  // the name in upper case, then NULs
  int nextTag = 0;  // offset of the next tag's '<' from this one's; 0 when not among the words read
};

// Scans the tag whose '<' is at `start`, with kShortTagRoom characters at hand, when it has at most
// 15 characters between its brackets and none of them is skipped: the tags that programs write.
// Scanned a word at a time, without a branch per character. The words read also show where the
// next '<' is when the value after the tag is short. Finding it here, from the same words, instead
// of searching again from the end of the tag or value, saves a round of reading and comparing that
// every tag would otherwise wait for.
ShortTag ScanShortTag(const char* start) {
  ShortTag tag;
  const std::uint64_t w0 = LoadWord(start + 1);
  const std::uint64_t w1 = LoadWord(start + 9);
  const std::uint64_t close0 = BytesEqual(w0, '>');
  const std::uint64_t colon0 = BytesEqual(w0, ':');
  if (close0) {
    if (SkippedBytes(w0) & UpToFirst(close0)) return {};
    tag.inner = FirstFlagged(close0);
    tag.nameLength = FirstFlagged(close0 | colon0);
  } else {
    const std::uint64_t close1 = BytesEqual(w1, '>');
    if (close1 == 0 || (SkippedBytes(w0) | (SkippedBytes(w1) & UpToFirst(close1))) != 0) {
      return {};
    }
    tag.inner = 8 + FirstFlagged(close1);
    tag.nameLength = colon0 ? FirstFlagged(colon0) : 8 + FirstFlagged(close1 | BytesEqual(w1, ':'));
  }
  tag.found = true;
  tag.name0 = ToUpperWord(w0) & LowBytes(tag.nameLength);
  tag.name1 = ToUpperWord(w1) & LowBytes(tag.nameLength - 8);
  // The first '<' after this one; it counts only when it comes after the '>'.
  // Counted without a branch per word: FirstFlagged gives 8 for a word without one, and each
  // word counts only while no word before it had one.
  int at = FirstFlagged(BytesEqual(w0, '<'));
  if (at == 8) at += FirstFlagged(BytesEqual(w1, '<'));
  if (at == 16) at += FirstFlagged(BytesEqual(LoadWord(start + 17), '<'));
  if (at == 24) at += FirstFlagged(BytesEqual(LoadWord(start + 25), '<'));
  tag.nextTag = at < 32 && at > tag.inner ? 1 + at : 0;
  return tag;
}

// The length after the ':' of a short tag, when it is not plain digits.
std::int32_t ParsedTagLength(const char* digits, const char* close) {
  const auto parsed =
      ParseLeadingInt(std::string_view(digits, static_cast<std::size_t>(close - digits)));
  return parsed ? parsed->value : 0;
}

// The declared length of a tag that ScanShortTag took: 0 without a ':' after the name.
inline std::int32_t ShortTagLength(const char* start, int nameLength, int inner) {
  if (start[nameLength + 1] != ':') return 0;
  const char* const digits = start + nameLength + 2;
  const char* d = digits;
  std::uint32_t n = 0;
  for (; *d >= '0' && *d <= '9'; ++d) n = n * 10 + static_cast<std::uint32_t>(*d - '0');
  // Up to eight digits can't overflow. Blanks or a sign before the digits, as the C library reads
  // them, and longer numbers are left to ParseLeadingInt.
  if (d > digits && d - digits <= 8) return static_cast<std::int32_t>(n);
  return ParsedTagLength(digits, start + inner + 1);
}

}  // namespace

void AdifReader::Reset() {
  line_ = {};
  nextTag_ = -1;
  position_ = 9999;
  lineLength_ = -1;
  ForgetTag();
  fieldLength_ = 0;
}

void AdifReader::ForgetTag() {
  shortTag_ = nullptr;
  rawTagLength_ = 0;
  tagNameLength_ = 0;
  tagNameKey_ = 0;
}

void AdifReader::KeepShortTag() {
  const std::size_t n = static_cast<std::size_t>(shortInner_) + 2;
  std::memcpy(rawTag_, shortTag_, n);
  rawTag_[n] = '\0';
  rawTagLength_ = static_cast<int>(n);
  fieldLength_ = ShortTagLength(shortTag_, tagNameLength_, shortInner_);
  shortTag_ = nullptr;
}

std::string_view AdifReader::RawTag() const {
  if (shortTag_ != nullptr) return {shortTag_, static_cast<std::size_t>(shortInner_) + 2};
  return {rawTag_, static_cast<std::size_t>(rawTagLength_)};
}

std::int32_t AdifReader::FieldLength() const {
  return shortTag_ != nullptr ? ShortTagLength(shortTag_, tagNameLength_, shortInner_)
                              : fieldLength_;
}

bool AdifReader::NextLine() {
  if (shortTag_ != nullptr) KeepShortTag();
  nextTag_ = -1;
  if (!source_.ReadWholeLines(line_)) {
    position_ = lineLength_;
    return false;
  }
  lineLength_ = static_cast<int>(line_.size());
  position_ = -1;
  return true;
}

bool AdifReader::TakeTagAcrossTexts() {
  // Character by character, the same as taking them with NextChar. Room is kept for the '>' and the
  // NUL; the excess of a longer tag is dropped. The name (up to the first ':', in upper case) is
  // taken while the tag is copied.
  char* out = rawTag_;
  char* const outLast = rawTag_ + kTagSize - 2;
  char* name = tagName_;
  bool inName = true;
  *out++ = '<';
  for (bool closed = false; !closed;) {
    const char* const begin = line_.data();
    const char* p = begin + position_ + 1;
    const char* const end = begin + lineLength_;
    for (; p < end; ++p) {
      const char c = *p;
      if (IsSkipped(c)) continue;
      if (c == '>') {
        *out++ = '>';
        closed = true;
        break;
      }
      if (out == outLast) continue;
      if (inName) {
        if (c == ':') {
          inName = false;
        } else {
          *name++ = ToUpper(c);
        }
      }
      *out++ = c;
    }
    position_ = static_cast<int>(p - begin);
    if (!closed && !NextLine()) return false;
  }
  *out = '\0';
  *name = '\0';
  rawTagLength_ = static_cast<int>(out - rawTag_);
  tagNameLength_ = static_cast<int>(name - tagName_);
  tagNameKey_ = tagNameLength_ <= 8 ? LoadWord(tagName_) & LowBytes(tagNameLength_) : 0;
  // The name ends at the first ':' or at the '>'. A data type after a second ':' stops the number
  // like any other non-digit.
  fieldLength_ = 0;
  const int afterName = tagNameLength_ + 1;
  if (rawTag_[afterName] == ':') {
    const auto n = ParseLeadingInt(std::string_view(
        rawTag_ + afterName + 1, static_cast<std::size_t>(rawTagLength_ - afterName - 1)));
    if (n) fieldLength_ = n->value;
  }
  return true;
}

bool AdifReader::ReadTag() {
  const char* lt = nullptr;
  if (position_ < nextTag_) {
    // Seen while the last tag was taken; nothing read since has passed it.
    lt = line_.data() + nextTag_;
  } else {
    // Nothing skipped could be a '<', so the text is searched as it is.
    for (;;) {
      const int from = position_ + 1 > 0 ? position_ + 1 : 0;
      if (from < lineLength_ &&
          (lt = FindLessThan(line_.data() + from, line_.data() + lineLength_))) {
        break;
      }
      if (!NextLine()) {
        ForgetTag();
        return false;
      }
    }
  }
  const int at = static_cast<int>(lt - line_.data());
  if (lineLength_ - at >= kShortTagRoom) {
    if (const ShortTag tag = ScanShortTag(lt); tag.found) {
      // The raw tag and the length stay in the text until they are asked for or the text is left.
      shortTag_ = lt;
      shortInner_ = tag.inner;
      StoreWord(tagName_, tag.name0);
      if (tag.nameLength > 8) StoreWord(tagName_ + 8, tag.name1);
      tagNameLength_ = tag.nameLength;
      tagNameKey_ = tag.nameLength <= 8 ? tag.name0 : 0;
      position_ = at + tag.inner + 1;
      nextTag_ = tag.nextTag ? at + tag.nextTag : -1;
      return true;
    }
  }
  nextTag_ = -1;
  position_ = at;
  // The last tag's length stays while this one is taken, as it does when the file ends inside it.
  if (shortTag_ != nullptr) {
    fieldLength_ = ShortTagLength(shortTag_, tagNameLength_, shortInner_);
    shortTag_ = nullptr;
  }
  if (!TakeTagAcrossTexts()) {
    ForgetTag();
    return false;
  }
  return true;
}

bool AdifReader::ReadValue(AdifValue& value) {
  return ReadValue(value, FieldLength());
}

bool AdifReader::ReadValue(AdifValue& value, std::int32_t length) {
  const int n = length < kMaxValueChars ? length : kMaxValueChars;
  if (n <= 0) {
    value.text[0] = '\0';
    value.length = 0;
    return true;
  }
  // A value that lies whole in this text with nothing to skip is taken a word at a time.
  const int words = (n + 7) / 8;
  if (lineLength_ - (position_ + 1) >= words * 8) {
    const char* const src = line_.data() + position_ + 1;
    std::uint64_t skipped = 0;
    for (int j = 0; j + 1 < words; ++j) {
      const std::uint64_t word = LoadWord(src + j * 8);
      skipped |= SkippedBytes(word);
      StoreWord(value.text + j * 8, word);
    }
    const int lastAt = (words - 1) * 8;
    const std::uint64_t last = LoadWord(src + lastAt);
    skipped |= SkippedBytes(last) & LowBytes(n - lastAt);
    StoreWord(value.text + lastAt, last);
    if (skipped == 0) {
      value.text[n] = '\0';
      value.length = n;
      position_ += n;
      return true;
    }
  }
  int i = 0;
  for (; i < n; ++i) {
    const char c = NextChar();
    if (c == 0) break;
    value.text[i] = c;
  }
  value.text[i] = '\0';
  value.length = i;
  return i == n;
}

}  // namespace carteo
