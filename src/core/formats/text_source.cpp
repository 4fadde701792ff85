#include "formats/text_source.h"

#include <cstring>

namespace carteo {

namespace {
// Large reads keep the per-line cost low on long logs; a line never needs more than 512 bytes.
// Reads of whole pages into a page-aligned buffer go straight from the system to us, not through
// the C library's own buffer. What a read leaves (less than a line) is moved into the page in
// front, so the text stays in one piece.
constexpr std::size_t kPage = 4096;
constexpr std::size_t kReadSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;
static_assert(ImportTextSource::kLineChars + 1 <= kPage,
              "what a read leaves fits the page in front");
}  // namespace

ImportTextSource::ImportTextSource(ByteReader& in, std::uint64_t offset)
    : in_(in),
      storage_(std::make_unique<char[]>(kPage + kPage + kReadSize)),
      offset_(offset),
      textOffset_(offset) {
  void* p = storage_.get();
  std::size_t space = kPage + kPage + kReadSize;
  buf_ = static_cast<char*>(std::align(kPage, kPage + kReadSize, p, space));
}

void ImportTextSource::Fill(std::size_t want) {
  if (dataEnded_ || end_ - begin_ >= want) return;
  // Less than `want`, so it fits the page in front of the read.
  const std::size_t left = end_ - begin_;
  std::memmove(buf_ + kPage - left, buf_ + begin_, left);
  begin_ = kPage - left;
  end_ = kPage;
  while (!dataEnded_ && end_ - begin_ < want) {
    char* dst = buf_ + end_;
    const std::size_t got = in_.Read(dst, kPage + kReadSize - end_);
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
  char* p = buf_ + begin_;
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
  textOffset_ = offset_;
  offset_ += consumed;
  const void* nul = std::memchr(p, '\0', len);
  line =
      std::string_view(p, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : len);
  return true;
}

bool ImportTextSource::ReadWholeLines(std::string_view& text) {
  Fill(kLineChars + 1);
  const std::size_t avail = end_ - begin_;
  const char* const p = buf_ + begin_;
  const void* const nul = std::memchr(p, '\0', avail);
  const std::size_t clean =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : avail;
  // Only when the first line ends within one read: searching a long line's whole length on every
  // call would make a file without line ends slow to read.
  const std::size_t reach = clean < kLineChars + 1 ? clean : kLineChars + 1;
  if (reach == 0 || std::memchr(p, '\n', reach) == nullptr) return ReadLine(kLineChars, text);
  std::size_t n = clean;
  while (p[n - 1] != '\n') --n;
  begin_ += n;
  textOffset_ = offset_;
  offset_ += n;
  text = std::string_view(p, n);
  return true;
}

bool ImportTextSource::SkipPastLineFeed() {
  for (;;) {
    Fill(1);
    const std::size_t avail = end_ - begin_;
    if (avail == 0) return false;
    const char* const p = buf_ + begin_;
    const void* const lf = std::memchr(p, '\n', avail);
    const std::size_t n =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) + 1 : avail;
    begin_ += n;
    offset_ += n;
    if (lf) return true;
  }
}

bool ImportTextSource::ReadLineInto(std::size_t maxChars, std::string& line) {
  std::string_view text;
  if (!ReadLine(maxChars, text)) return false;
  line.assign(text);
  return true;
}

}  // namespace carteo
