#pragma once
// ADIF files: tagged fields <NAME:LENGTH>value, an optional header ended by <EOH>, records ended by
// <EOR>. Nine fields are read; every other field and the header are skipped.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "formats/count_line.h"
#include "formats/import_options.h"
#include "formats/text_source.h"
#include "model/qso_list.h"

namespace carteo {

// A value buffer of 80 bytes: at most 79 characters and a NUL.
struct AdifValue {
  char text[80] = {};
  int length = 0;

  std::string_view view() const { return {text, static_cast<std::size_t>(length)}; }
  void assign(std::string_view s);
};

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
      ++position;
      if (position >= lineLength) {
        if (!NextLine()) return 0;
        continue;
      }
      const char c = line[static_cast<std::size_t>(position)];
      if (!IsSkipped(c)) return c;
    }
  }
  // Characters below the blank, taken as signed 8-bit numbers: the control characters and every
  // byte from 0x80 up.
  static bool IsSkipped(char c) { return static_cast<signed char>(c) < 32; }
  // Lets the next NextChar hand out the last character again.
  void StepBack() {
    --position;
    nextTag_ = -1;
  }
  // Reads up to and including the next tag; false at the end of the file, also inside a tag. What
  // stands before the tag's '<' is skipped. Characters of a tag beyond the 117th are dropped.
  bool ReadTag();
  // Reads the value that follows the last tag, at most 79 characters; the rest of a longer value is
  // skipped by the next ReadTag. False when the file ends first.
  bool ReadValue(AdifValue& value);

  std::string_view RawTag() const { return {rawTag, static_cast<std::size_t>(rawTagLength)}; }
  std::string_view TagName() const { return {tagName, static_cast<std::size_t>(tagNameLength)}; }

  std::string_view line;  // the current text: whole lines, or one read of a line (ReadWholeLines)
  int lineLength = -1;
  int position = 9999;  // index in `line` of the character last handed out
  char rawTag[kTagSize] = {};
  int rawTagLength = 0;
  char tagName[kTagSize] = {};  // upper case, up to the first ':'
  int tagNameLength = 0;
  std::int32_t fieldLength = 0;  // the declared value length; 0 when the tag gives none

 private:
  // Reads the next text; false at the end of the file.
  bool NextLine();
  // Takes the tag whose '<' is at `position` character by character, across texts; false at the end
  // of the file.
  bool TakeTagAcrossTexts();

  ImportTextSource& source_;
  // Where the next tag's '<' is in this text, when taking the last tag showed it; -1 when it
  // didn't or the reader stepped back. No '<' stands between that tag's '<' and this one, so it is
  // the next tag as long as `position`, which only moves forward, is below it.
  int nextTag_ = -1;
};

// Appends the records that pass `filter`, showing the count after every record. Returns false when
// it ended with a message: "Invalid ADIF file (1)" (no header end and no leading '<') or "Bad or
// corrupted ADI file (2)" (the file ends inside a value).
bool ImportAdif(ImportTextSource& source, ImportFilter filter, QSOList& list,
                ProgressSink& progress, MessageSink& messages);

}  // namespace carteo
