#include "import/text_source.h"

#include <cstring>

namespace carteo {

namespace {
// Large reads keep the per-line cost low on long logs; a line never needs more than 512 bytes.
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;
}  // namespace

ImportTextSource::ImportTextSource(ByteReader& in)
    : in_(in), buf_(std::make_unique<char[]>(kBufferSize)) {}

void ImportTextSource::Fill(std::size_t want) {
  if (dataEnded_ || end_ - begin_ >= want) return;
  std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  while (!dataEnded_ && end_ < want) {
    char* dst = buf_.get() + end_;
    const std::size_t got = in_.Read(dst, kBufferSize - end_);
    if (got == 0) {
      // The end of the data or a read error: either way nothing more can be read.
      dataEnded_ = true;
      break;
    }
    if (const void* z = std::memchr(dst, kCtrlZ, got)) {
      end_ += static_cast<std::size_t>(static_cast<const char*>(z) - dst);
      dataEnded_ = true;
      break;
    }
    end_ += got;
  }
}

bool ImportTextSource::ReadLine(std::size_t maxChars, std::string_view& line) {
  if (maxChars < 1) maxChars = 1;
  if (maxChars > kLineChars) maxChars = kLineChars;
  // One byte more than a read may take: a CR LF there still fits as the last character.
  Fill(maxChars + 1);
  const std::size_t avail = end_ - begin_;
  if (avail == 0) {
    atEnd_ = true;
    return false;
  }
  char* p = buf_.get() + begin_;
  const std::size_t look = avail < maxChars + 1 ? avail : maxChars + 1;
  std::size_t len = 0;
  std::size_t consumed = 0;
  if (const void* lf = std::memchr(p, '\n', look)) {
    const std::size_t i = static_cast<std::size_t>(static_cast<const char*>(lf) - p);
    if (i > 0 && p[i - 1] == '\r') {
      p[i - 1] = '\n';
      len = i;
    } else {
      len = i + 1;
    }
    consumed = i + 1;
  }
  if (len == 0 || len > maxChars) {
    // No line end within reach: a piece of the line.
    len = avail < maxChars ? avail : maxChars;
    consumed = len;
    // A read that stops short of its limit has tried to read past the last character.
    if (len < maxChars) atEnd_ = true;
  }
  begin_ += consumed;
  const void* nul = std::memchr(p, '\0', len);
  line =
      std::string_view(p, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : len);
  return true;
}

bool ImportTextSource::ReadLineInto(std::size_t maxChars, std::string& line) {
  std::string_view text;
  if (!ReadLine(maxChars, text)) return false;
  line.assign(text);
  return true;
}

}  // namespace carteo
