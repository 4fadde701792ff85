#pragma once
// The word scanner of ADIF files: tagged fields <NAME:LENGTH>value. It finds the tags and hands out
// their names and declared lengths and the values after them; what the fields mean is up to the
// importer.

#include <cstdint>
#include <cstring>
#include <string_view>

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
  bool ReadTag();
  // Reads the value that follows the last tag, at most 79 characters; the rest of a longer value is
  // skipped by the next ReadTag. False when the file ends first.
  bool ReadValue(AdifValue& value);
  // As ReadValue, for a caller that has taken FieldLength already.
  bool ReadValue(AdifValue& value, std::int32_t length);

  std::string_view RawTag() const;
  // Upper case, up to the first ':'.
  std::string_view TagName() const { return {tagName_, static_cast<std::size_t>(tagNameLength_)}; }
  // The tag name as AdifNameKey gives it when it has one to eight characters; 0 otherwise, which
  // no name gives.
  std::uint64_t TagNameKey() const { return tagNameKey_; }
  // The declared value length; 0 when the tag gives none.
  std::int32_t FieldLength() const;

  // Where in the file the character last handed out lies: after ReadTag, the tag's '>'.
  std::uint64_t Offset() const {
    return source_.TextOffset() + static_cast<std::uint64_t>(position_);
  }

 private:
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
