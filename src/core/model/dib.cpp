#include "model/dib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace carteo {

namespace {
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
std::string FileHeader(std::uint32_t fileSize, std::uint32_t pixelOffset) {
  std::string h;
  Put16(h, 0x4D42);
  Put32(h, fileSize);
  Put32(h, 0);
  Put32(h, pixelOffset);
  return h;
}

// Reads exactly `n` bytes into `out`, growing it only as the data arrives, so a file that claims
// more pixels than it holds costs no more memory than it has; false when the data ends first.
bool ReadExactly(ByteReader& in, std::vector<std::uint8_t>& out, std::size_t n) {
  constexpr std::size_t kChunk = 1 << 20;
  out.clear();
  while (out.size() < n) {
    const std::size_t had = out.size();
    const std::size_t want = std::min(kChunk, n - had);
    out.resize(had + want);
    const std::size_t got = in.Read(out.data() + had, want);
    out.resize(had + got);
    if (got < want) return false;
  }
  return true;
}

constexpr const char* kReadError = "Read error 1";
constexpr const char* kInvalid = "Invalid bitmap file";

void Set16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Set16(out, at, v & 0xFFFF);
  Set16(out, at + 2, v >> 16);
}

// A 32-bit bitmap with alpha needs the longer header that carries the colour masks; its colour
// space is sRGB, which is what decoded PNG and JPEG pixels are in.
constexpr std::size_t kMaskedHeaderSize = 108;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgbSpace = 0x73524742;  // "sRGB"
constexpr std::uint32_t kPixelsPerMetre = 2835;   // 72 per inch
}  // namespace

std::int64_t Dib::ComputeImageSize(std::uint16_t bitCount, std::int32_t width, std::int32_t height,
                                   std::uint32_t headerImageSize) {
  if (headerImageSize != 0) return headerImageSize;
  const std::int64_t rowBits = static_cast<std::int64_t>(bitCount) * width;
  const std::int64_t rowBytes = (rowBits >= 0 ? (rowBits + 31) / 32 : rowBits / 32) * 4;
  // Rows of up to 2^45 bytes times 2^31 rows would overflow; such sizes only need to be "too big".
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (rowBytes != 0 && height != 0 && std::abs(rowBytes) > kMax / std::abs(std::int64_t{height})) {
    return (rowBytes < 0) == (height < 0) ? kMax : -kMax;
  }
  return rowBytes * height;
}

std::int32_t Dib::CountColors(std::uint16_t bitCount, std::uint32_t used) {
  if (used != 0) return used > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<std::int32_t>(used);
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

std::int64_t Dib::RowBytes(std::uint16_t bitCount, std::int32_t width) {
  if (width <= 0) return 0;
  return (static_cast<std::int64_t>(bitCount) * width + 31) / 32 * 4;
}

bool Dib::SetDecoded(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                     std::vector<std::uint8_t> bits) {
  ReleaseAll();
  ++generation_;
  if ((bitCount != 24 && bitCount != 32) || width <= 0 || height <= 0) return false;
  const std::int64_t rowBytes = RowBytes(bitCount, width);
  if (rowBytes > kMaxImageSize / height) return false;
  const std::int64_t imageSize = rowBytes * height;
  if (static_cast<std::int64_t>(bits.size()) != imageSize) return false;

  const bool masked = bitCount == 32;
  header_.assign(masked ? kMaskedHeaderSize : kInfoHeaderSize, 0);
  Set32(header_, 0, static_cast<std::uint32_t>(header_.size()));
  Set32(header_, 4, static_cast<std::uint32_t>(width));
  Set32(header_, 8, static_cast<std::uint32_t>(height));
  Set16(header_, 12, 1);
  Set16(header_, 14, bitCount);
  Set32(header_, 16, masked ? kBitFields : 0);
  Set32(header_, 20, static_cast<std::uint32_t>(imageSize));
  Set32(header_, 24, kPixelsPerMetre);
  Set32(header_, 28, kPixelsPerMetre);
  if (masked) {
    Set32(header_, 40, 0x00FF0000);  // red
    Set32(header_, 44, 0x0000FF00);  // green
    Set32(header_, 48, 0x000000FF);  // blue
    Set32(header_, 52, 0xFF000000);  // alpha
    Set32(header_, 56, kSrgbSpace);
  }
  bits_ = std::move(bits);
  headerOwned_ = true;
  bitsOwned_ = true;
  imageSize_ = static_cast<std::uint32_t>(imageSize);
  return true;
}

void Dib::TakeFrom(Dib& other) {
  if (&other == this) return;
  ReleaseAll();
  ++generation_;
  // The colour table points into the header block, whose storage moves along with it.
  colorTable_ = other.colorTable_;
  bits_ = std::move(other.bits_);
  header_ = std::move(other.header_);
  headerOwned_ = other.headerOwned_;
  bitsOwned_ = other.bitsOwned_;
  imageSize_ = other.imageSize_;
  colorCount_ = other.colorCount_;
  palette_ = std::move(other.palette_);
  other.colorTable_ = nullptr;
  other.ReleaseAll();
}

bool Dib::LoadBmp(ByteReader& in, MessageSink& messages) {
  ReleaseAll();
  ++generation_;
  std::uint8_t fh[kFileHeaderSize];
  if (in.Read(fh, sizeof fh) < sizeof fh) {
    messages.Show("read error 1");
    return false;
  }
  if (U16(fh) != 0x4D42) {
    messages.Show(kInvalid);
    return false;
  }
  // The header block must hold the whole info header; anything else is no bitmap we can read.
  const std::int64_t headerSize = static_cast<std::int64_t>(U32(fh + 10)) - kFileHeaderSize;
  if (headerSize < static_cast<std::int64_t>(kInfoHeaderSize) || headerSize > kMaxHeaderSize) {
    messages.Show(kInvalid);
    return false;
  }
  header_.resize(static_cast<std::size_t>(headerSize));
  headerOwned_ = true;
  bitsOwned_ = false;
  if (in.Read(header_.data(), header_.size()) < header_.size()) {
    header_.clear();
    headerOwned_ = false;
    messages.Show(kReadError);
    return false;
  }
  const std::uint8_t* h = header_.data();
  // An OS/2 core header, or an info header longer than its block, would be read differently by
  // the decoder that draws the bitmap than by the fields taken here.
  const std::uint32_t infoSize = U32(h);
  if (infoSize < kInfoHeaderSize || infoSize > header_.size()) {
    messages.Show(kInvalid);
    return false;
  }
  const std::int32_t width = static_cast<std::int32_t>(U32(h + 4));
  const std::int32_t height = static_cast<std::int32_t>(U32(h + 8));
  const std::uint16_t bitCount = U16(h + 14);
  const std::int64_t imageSize = ComputeImageSize(bitCount, width, height, U32(h + 20));
  colorTable_ = h + kInfoHeaderSize;
  const std::int32_t colors = CountColors(bitCount, U32(h + 32));
  // A colour table that the header block does not hold can't be read.
  if (static_cast<std::int64_t>(colors) * 4 >
      headerSize - static_cast<std::int64_t>(kInfoHeaderSize)) {
    messages.Show(kInvalid);
    return false;
  }
  // A negative size (a top-down image without its image size) can't be allocated; a huge one is
  // refused before anything is allocated.
  if (imageSize <= 0) {
    messages.Show(kReadError);
    return false;
  }
  if (imageSize > kMaxImageSize) {
    messages.Show("Bitmap too large");
    return false;
  }
  imageSize_ = static_cast<std::uint32_t>(imageSize);
  if (!ReadExactly(in, bits_, imageSize_)) {
    bits_.clear();
    bits_.shrink_to_fit();
    messages.Show(kReadError);
    return false;
  }
  bitsOwned_ = true;
  colorCount_ = colors;
  BuildPalette();
  return true;
}

bool Dib::SaveBmp(ByteWriter& out, MessageSink& messages) const {
  if (!HasPixels()) return false;
  const std::uint32_t tableBytes = 4u * static_cast<std::uint32_t>(colorCount_);
  const std::uint32_t headerBytes = static_cast<std::uint32_t>(kInfoHeaderSize) + tableBytes;
  const std::string fh =
      FileHeader(static_cast<std::uint32_t>(kFileHeaderSize) + headerBytes + imageSize_,
                 static_cast<std::uint32_t>(kFileHeaderSize) + headerBytes);
  if (!out.Write(fh.data(), fh.size()) || !out.Write(header_.data(), headerBytes) ||
      !out.Write(bits_.data(), imageSize_)) {
    char text[80];
    std::snprintf(text, sizeof text, "CDib 1: %.69s.", out.ErrorText().c_str());
    messages.Show(text);
    return false;
  }
  return true;
}

std::pair<std::int32_t, std::int32_t> Dib::GetSize() const {
  if (header_.size() < kInfoHeaderSize) return {0, 0};
  return {static_cast<std::int32_t>(U32(header_.data() + 4)),
          static_cast<std::int32_t>(U32(header_.data() + 8))};
}

bool Dib::BuildPalette() {
  if (colorCount_ == 0 || colorTable_ == nullptr) return false;
  palette_.assign(static_cast<std::size_t>(colorCount_), PaletteEntry{});
  for (std::int32_t i = 0; i < colorCount_; ++i) {
    const std::uint8_t* e = colorTable_ + 4 * i;
    palette_[i] = PaletteEntry{e[2], e[1], e[0], 0};
  }
  return true;
}

void Dib::ReleaseAll() {
  colorTable_ = nullptr;
  bits_.clear();
  bits_.shrink_to_fit();
  header_.clear();
  header_.shrink_to_fit();
  headerOwned_ = false;
  bitsOwned_ = false;
  imageSize_ = 0;
  colorCount_ = 0;
  palette_.clear();
}

std::string Dib::FileBytes() const {
  if (!HasPixels()) return {};
  const auto offset = static_cast<std::uint32_t>(kFileHeaderSize + header_.size());
  std::string bytes = FileHeader(offset + imageSize_, offset);
  bytes.append(reinterpret_cast<const char*>(header_.data()), header_.size());
  bytes.append(reinterpret_cast<const char*>(bits_.data()), bits_.size());
  return bytes;
}

}  // namespace carteo
