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
    if (position_ < nextTag_ && lineLength_ - nextTag_ >= adif_words::kShortTagRoom &&
        TakeShortTag(nextTag_)) {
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
      const std::uint64_t valueBytes = adif_words::LowBytes(length);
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
    return TagLength(start, nameLength, inner);
  }
  // The declared length of any tag, `start` at its '<', with `inner` characters up to its '>': 0
  // without a ':' after the name; blanks or a sign before the digits as the C library reads them.
  static std::int32_t TagLength(const char* start, int nameLength, int inner);

  // Takes the tag whose '<' is at `at` in this text when ScanShortTag can.
  bool TakeShortTag(int at) {
    const char* const lt = line_.data() + at;
    const adif_words::ShortTag tag = adif_words::ScanShortTag(lt);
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
  // Takes the tag whose '<' is at `at` in this text character by character, whatever its shape and
  // across texts; false at the end of the file.
  bool TakeTagAcrossTexts(int at);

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
