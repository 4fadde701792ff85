#include "formats/adif_reader.h"

#include <cstring>

#include "base/parse_number.h"

namespace carteo {

using adif_words::BytesEqual;
using adif_words::FirstFlagged;
using adif_words::kShortTagRoom;
using adif_words::LoadWord;
using adif_words::LowBytes;
using adif_words::SkippedBytes;
using adif_words::StoreWord;

namespace {

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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

std::int32_t AdifReader::TagLength(const char* start, int nameLength, int inner) {
  // The name ends at the first ':' or at the '>'. A data type after a second ':' stops the number
  // like any other non-digit.
  if (start[nameLength + 1] != ':') return 0;
  const auto parsed = ParseLeadingInt(
      std::string_view(start + nameLength + 2, static_cast<std::size_t>(inner - nameLength - 1)));
  return parsed ? parsed->value : 0;
}

std::string_view AdifReader::RawTag() const {
  if (shortTag_ != nullptr) return {shortTag_, static_cast<std::size_t>(shortInner_) + 2};
  return {rawTag_, static_cast<std::size_t>(rawTagLength_)};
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

bool AdifReader::TakeTagAcrossTexts(int at) {
  nextTag_ = -1;
  position_ = at;
  // The last tag's length stays while this one is taken, as it does when the file ends inside it.
  if (shortTag_ != nullptr) KeepShortTag();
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
    if (!closed && !NextLine()) {
      ForgetTag();
      return false;
    }
  }
  *out = '\0';
  *name = '\0';
  rawTagLength_ = static_cast<int>(out - rawTag_);
  tagNameLength_ = static_cast<int>(name - tagName_);
  tagNameKey_ = tagNameLength_ <= 8 ? LoadWord(tagName_) & LowBytes(tagNameLength_) : 0;
  fieldLength_ = TagLength(rawTag_, tagNameLength_, rawTagLength_ - 2);
  return true;
}

bool AdifReader::SearchTag() {
  // A '<' seen while the last tag was taken, which nothing read since has passed: ReadTag has tried
  // it as a short tag already.
  if (position_ < nextTag_) return TakeTagAcrossTexts(nextTag_);
  // Nothing skipped could be a '<', so the text is searched as it is.
  const char* lt = nullptr;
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
  const int at = static_cast<int>(lt - line_.data());
  return (lineLength_ - at >= kShortTagRoom && TakeShortTag(at)) || TakeTagAcrossTexts(at);
}

bool AdifReader::ReadLongValue(AdifValue& value, std::int32_t length) {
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
