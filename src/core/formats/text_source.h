#pragma once
// Import files read as text, a line at a time, the way logging programs' files have always been
// read: CR LF ends a line like LF alone, Ctrl-Z (0x1A) ends the file, a read takes at most a given
// number of characters so a longer line arrives in pieces, and the end of the file counts as met
// only once a read has tried to go past the last character. Stored files rely on that last rule:
// after the last line of a file ending with a line feed, one more read is needed to meet the end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/byte_stream.h"

namespace carteo {

class ImportTextSource {
 public:
  // The longest read of the YPLog, TR and ADIF readers and of Log-EQF.
  static constexpr std::size_t kLineChars = 511;
  static constexpr std::size_t kLogEqfLineChars = 299;

  // Reads `in`, whose next byte is the one at `offset` in the file.
  explicit ImportTextSource(ByteReader& in, std::uint64_t offset = 0);

  // The bytes that are read, for a reader that reads other parts of the same file.
  const ByteReader& Input() const { return in_; }
  // Where in the file the text that the last read gave begins. A text cut by a NUL is the front of
  // what was read, so its characters lie at this offset and on.
  std::uint64_t TextOffset() const { return textOffset_; }

  // For a reader that starts inside a file: drops the bytes up to and including the next line feed,
  // so that the reads after it cut the lines as a reader from the start of the file does. False
  // when the data ends first.
  bool SkipPastLineFeed();

  // Reads the next line of at most `maxChars` (1 to kLineChars) characters, its line feed kept at
  // its end when it fits. A line's text ends at a NUL byte, as in the C library's strings. False
  // when no character was left (the end is then met) and `line` is left alone; otherwise `line`
  // views the text until the next read.
  bool ReadLine(std::size_t maxChars, std::string_view& line);

  // For readers to whom a line end is a character like any other: as many whole lines as are at
  // hand, in one text. They are the characters that ReadLine would give line after line, but for a
  // CR LF, which stays as written. Where a NUL cuts a line, and for a line longer than one read,
  // this is one ReadLine of kLineChars, so a NUL drops the same characters either way.
  bool ReadWholeLines(std::string_view& text);

  // As ReadLine, copying the text into `line`; a read that yields nothing leaves `line` as it was,
  // so the importers that look at the buffer again see the line before.
  bool ReadLineInto(std::size_t maxChars, std::string& line);

  // True once a read has tried to go past the last character (or the data could not be read).
  bool AtEnd() const { return atEnd_; }

 private:
  // Makes at least `want` bytes available, or all that is left.
  void Fill(std::size_t want);

  ByteReader& in_;
  std::unique_ptr<char[]> storage_;
  char* buf_ = nullptr;  // page-aligned, in storage_
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::uint64_t offset_;  // in the file, of buf_[begin_]
  std::uint64_t textOffset_;
  bool dataEnded_ = false;
  bool atEnd_ = false;
};

}  // namespace carteo
