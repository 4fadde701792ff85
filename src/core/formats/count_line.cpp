#include "formats/count_line.h"

#include <charconv>

namespace carteo {

namespace {
// Fills `buf` and returns the text's length; 64 bytes hold any 32-bit count in every wording.
std::size_t Format(char (&buf)[64], CountWording wording, int count) {
  char digits[16];
  const auto res = std::to_chars(digits, digits + sizeof digits, count);
  const std::size_t n = static_cast<std::size_t>(res.ptr - digits);
  std::size_t len = 0;
  if (wording != CountWording::kInMemory) {
    for (std::size_t pad = n; pad < 3; ++pad) buf[len++] = ' ';
  }
  for (std::size_t i = 0; i < n; ++i) buf[len++] = digits[i];
  const std::string_view tail = wording == CountWording::kInMemory ? " QSOs in memory."
                                : wording == CountWording::kInFile ? " QSOs in file."
                                                                   : " QSOs in memory";
  for (char c : tail) buf[len++] = c;
  return len;
}
}  // namespace

void ShowCount(ProgressSink& sink, CountWording wording, int count) {
  char buf[64];
  sink.SetText(std::string_view(buf, Format(buf, wording, count)));
}

void CountLine::Show(int count) {
  if (length_ == 0 || count != count_) {
    count_ = count;
    length_ = Format(text_, wording_, count);
  }
  sink_.SetText(std::string_view(text_, length_));
}

}  // namespace carteo
