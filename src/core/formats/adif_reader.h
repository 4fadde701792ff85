#pragma once
// The word scanner of ADIF files: tagged fields <NAME:LENGTH>value. It finds the tags and hands out
// their names and declared lengths and the values after them; what the fields mean is up to the
// importer.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "formats/adif_words.h"
#include "formats/text_source.h"

namespace carteo {

// A value buffer of 80 bytes: at most 79 characters and a NUL.
struct AdifValue {
  char text[80] = {};
  int length = 0;

  std::string_view view() const { return {text, static_cast<std::size_t>(length)}; }
  // Inline: every record starts from set values.
  void assign(std::string_view s) {
    const std::size_t n = s.size() < sizeof text - 1 ? s.size() : sizeof text - 1;
    if (n > 0) std::memcpy(text, s.data(), n);
    text[n] = '\0';
    length = static_cast<int>(n);
  }
};

// A tag name of one to eight characters as one number, its first character in the lowest byte, so
// that the importer tells the names it reads apart with one compare each.
constexpr std::uint64_t AdifNameKey(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  return key;
}

// Hands out the characters of an ADIF file, its tags and its values. Control characters (line ends
// and tabs among them) and bytes 0x80 to 0xFF are skipped everywhere and never counted, value
// lengths included.
class AdifReader {
 public:
  static constexpr int kTagSize = 120;  // '<', 117 characters, '>' and the NUL
  static constexpr int kMaxValueChars = 79;

  explicit AdifReader(ImportTextSource& source) : source_(source) {}

  // Starts over, so that the first NextChar reads the first line.
  void Reset();
  // The next character that is not skipped, or 0 at the end of the file. Inline: it runs for every
  // character of a tag or value.
  char NextChar() {
    for (;;) {
      ++position_;
      if (position_ >= lineLength_) {
        if (!NextLine()) return 0;
        continue;
      }
      const char c = line_[static_cast<std::size_t>(position_)];
      if (!IsSkipped(c)) return c;
    }
  }
  // Characters below the blank, taken as signed 8-bit numbers: the control characters and every
  // byte from 0x80 up.
  static bool IsSkipped(char c) { return static_cast<signed char>(c) < 32; }
  // Lets the next NextChar hand out the last character again.
  void StepBack() {
    --position_;
    nextTag_ = -1;
  }
  // Reads up to and including the next tag; false at the end of the file, also inside a tag. What
  // stands before the tag's '<' is skipped. Characters of a tag beyond the 117th are dropped.
  // Inline: most tags are short ones whose '<' was seen while the tag before them was taken.
  bool ReadTag() {
    if (position_ < nextTag_ && lineLength_ - nextTag_ >= kShortTagRoom && TakeShortTag(nextTag_)) {
      return true;
    }
    return SearchTag();
  }
  // Reads the value that follows the last tag, at most 79 characters; the rest of a longer value is
  // skipped by the next ReadTag. False when the file ends first.
  bool ReadValue(AdifValue& value) { return ReadValue(value, FieldLength()); }
  // As ReadValue, for a caller that has taken FieldLength already. Inline for the values of one to
  // eight characters that lie in this text with nothing to skip: most values are.
  bool ReadValue(AdifValue& value, std::int32_t length) {
    if (length > 0 && length <= 8 && lineLength_ - position_ > 8) {
      const std::uint64_t word = adif_words::LoadWord(line_.data() + position_ + 1);
      const std::uint64_t valueBytes = ~std::uint64_t{0} >> (64 - 8 * length);
      if ((adif_words::SkippedBytes(word) & valueBytes) == 0) {
        adif_words::StoreWord(value.text, word);
        value.text[length] = '\0';
        value.length = length;
        position_ += length;
        return true;
      }
    }
    return ReadLongValue(value, length);
  }

  std::string_view RawTag() const;
  // Upper case, up to the first ':'.
  std::string_view TagName() const { return {tagName_, static_cast<std::size_t>(tagNameLength_)}; }
  // The tag name as AdifNameKey gives it when it has one to eight characters; 0 otherwise, which
  // no name gives.
  std::uint64_t TagNameKey() const { return tagNameKey_; }
  // The declared value length; 0 when the tag gives none.
  std::int32_t FieldLength() const {
    return shortTag_ != nullptr ? ShortTagLength(shortTag_, tagNameLength_, shortInner_)
                                : fieldLength_;
  }

  // Where in the file the character last handed out lies: after ReadTag, the tag's '>'.
  std::uint64_t Offset() const {
    return source_.TextOffset() + static_cast<std::uint64_t>(position_);
  }

 private:
  // Room that ScanShortTag needs behind the '<': the four words it reads.
  static constexpr int kShortTagRoom = 33;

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

  // Scans the tag whose '<' is at `start`, with kShortTagRoom characters at hand, when it has at
  // most 15 characters between its brackets and none of them is skipped: the tags that programs
  // write. Scanned a word at a time, without a branch per character. The words read also show
  // where the next '<' is when the value after the tag is short. Finding it here, from the same
  // words, instead of searching again from the end of the tag or value, saves a round of reading
  // and comparing that every tag would otherwise wait for.
  // The bytes that end a tag's name: ':' and '>', which differ only in the bit 0x04. Exact up to
  // the first one.
  static std::uint64_t NameEnds(std::uint64_t w) {
    return adif_words::BytesEqual(w | adif_words::kEachByte * 0x04, '>');
  }

  static ShortTag ScanShortTag(const char* start) {
    using namespace adif_words;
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

  // The declared length of a tag that ScanShortTag took. Inline for one or two plain digits
  // between the ':' and the '>', as most tags have; a name without a ':' ends at the '>'.
  static std::int32_t ShortTagLength(const char* start, int nameLength, int inner) {
    const auto digit = [](char c) { return unsigned{static_cast<unsigned char>(c)} - '0'; };
    const char* const digits = start + nameLength + 2;
    switch (inner - nameLength) {
      case 2:
        if (digit(digits[0]) < 10) return static_cast<std::int32_t>(digit(digits[0]));
        break;
      case 3:
        if (digit(digits[0]) < 10 && digit(digits[1]) < 10) {
          return static_cast<std::int32_t>(digit(digits[0]) * 10 + digit(digits[1]));
        }
        break;
    }
    return OtherTagLength(start, nameLength, inner);
  }
  // ShortTagLength for the other tags: 0 without a ':' after the name; blanks or a sign before the
  // digits, as the C library reads them, and longer numbers.
  static std::int32_t OtherTagLength(const char* start, int nameLength, int inner);

  // Takes the tag whose '<' is at `at` in this text when ScanShortTag can.
  bool TakeShortTag(int at) {
    const char* const lt = line_.data() + at;
    const ShortTag tag = ScanShortTag(lt);
    if (!tag.found) return false;
    // The raw tag and the length stay in the text until they are asked for or the text is left.
    shortTag_ = lt;
    shortInner_ = tag.inner;
    adif_words::StoreWord(tagName_, tag.name0);
    adif_words::StoreWord(tagName_ + 8, tag.name1);
    tagNameLength_ = tag.nameLength;
    tagNameKey_ = tag.nameLength <= 8 ? tag.name0 : 0;
    position_ = at + tag.inner + 1;
    nextTag_ = tag.nextTag ? at + tag.nextTag : -1;
    return true;
  }
  // ReadTag for any tag: searches for its '<' and takes it whatever its shape.
  bool SearchTag();
  // ReadValue for the values that the inline part leaves.
  bool ReadLongValue(AdifValue& value, std::int32_t length);
  // Reads the next text; false at the end of the file.
  bool NextLine();
  // No tag is current: at the start, and once the file has ended before or inside a tag.
  void ForgetTag();
  // Copies the raw tag and its length out of the text, before the text is left.
  void KeepShortTag();
  // Takes the tag whose '<' is at `position_` character by character, across texts; false at the
  // end of the file.
  bool TakeTagAcrossTexts();

  ImportTextSource& source_;
  std::string_view line_;  // the current text: whole lines, or one read of a line (ReadWholeLines)
  int lineLength_ = -1;
  int position_ = 9999;  // index in `line_` of the character last handed out
  // Where the next tag's '<' is in this text, when taking the last tag showed it; -1 when it
  // didn't or the reader stepped back. No '<' stands between that tag's '<' and this one, so it is
  // the next tag as long as `position_`, which only moves forward, is below it.
  int nextTag_ = -1;
  // A tag that lies whole in this text, short and with nothing to skip, is left there: its raw text
  // and length are taken from it when asked for, or kept once the reader leaves the text. Most
  // tags are of fields that are skipped and never asked for. nullptr when the tag is kept.
  const char* shortTag_ = nullptr;
  int shortInner_ = 0;  // its characters between the brackets
  char rawTag_[kTagSize] = {};
  int rawTagLength_ = 0;
  char tagName_[kTagSize] = {};
  int tagNameLength_ = 0;
  std::uint64_t tagNameKey_ = 0;
  std::int32_t fieldLength_ = 0;
};

}  // namespace carteo
