#pragma once
// Reads the lines of a template file into a card template. Keys may come in any order, any may be
// missing, unknown lines are ignored; reading ends at the end of the data or at a line that begins
// with "**END**".

#include <cstddef>
#include <string>

#include "base/byte_stream.h"
#include "model/card_template.h"

namespace carteo {

// Splits a template file into lines of at most kMaxLineLength characters. A LF ends a line; a CR
// ends a line and takes the character after it along, whatever that is (the LF of a CR LF pair);
// after kMaxLineLength characters a line ends and the rest of the physical line comes as the next
// line. A partial last line is a line.
class TemplateLineReader {
 public:
  // Room for the longest line the writer writes: a wallpaper or picture path of its field's full
  // 239 bytes after its key, "Picture 1=" (249 characters), so that a card whose pictures sit in
  // a deep folder reopens with them.
  static constexpr std::size_t kMaxLineLength = 256;
  enum class Result { kLine, kEnd, kReadError };

  explicit TemplateLineReader(ByteReader& in) : in_(in) {}
  // The next line into `line`; kEnd when no character is left, kReadError when the data could
  // not be read (the partial line is then dropped).
  Result Next(std::string& line);

 private:
  // The next character, or -1 at the end of the data or on a read error.
  int Take();

  ByteReader& in_;
  char buffer_[4096];
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool failed_ = false;
};

struct TemplateReadResult {
  // A "Wallpaper" line named a file (anything but "none"); a later "none" does not undo it.
  bool wallpaperNamed = false;
  bool readError = false;
};

// Applies every line up to the end into `card`, over what it holds already.
TemplateReadResult ReadTemplateLines(ByteReader& in, CardTemplate& card);

}  // namespace carteo
