#pragma once
// A device-independent bitmap held as a BMP file holds it: the info header with its colour table in
// one block, the pixel rows (compressed data stays compressed) in another. Drawing hands the
// platform's BMP decoder a file rebuilt from these blocks. Pictures of other formats are decoded
// into such a bitmap, so every picture reaches the screen and the paper the same way.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_stream.h"
#include "base/message_sink.h"

namespace carteo {

struct PaletteEntry {
  std::uint8_t red = 0, green = 0, blue = 0, flags = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

class Dib {
 public:
  static constexpr std::size_t kFileHeaderSize = 14;
  static constexpr std::size_t kInfoHeaderSize = 40;
  // Pixel data beyond this is refused before anything is allocated.
  static constexpr std::int64_t kMaxImageSize = 256ll * 1024 * 1024;
  // A header block (info header and colour table) beyond this is no bitmap we can use.
  static constexpr std::int64_t kMaxHeaderSize = 64 * 1024;

  Dib() = default;
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;
  ~Dib() { ReleaseAll(); }

  // Reads one BMP file from `in` at its position; false after a message went to `messages`.
  bool LoadBmp(ByteReader& in, MessageSink& messages);
  // Takes pixels decoded from another format: `width` x `height` pixels, `bits` their rows bottom
  // row first, each RowBytes(bitCount, width) long, every pixel blue, green, red and, at 32 bits,
  // alpha (not premultiplied). A 24-bit bitmap gets the plain info header; a 32-bit one a header
  // whose masks name the alpha byte, so the platform's decoder keeps the transparency. Counts as a
  // load. False, holding nothing, for a bit count other than 24 or 32, a size of 0 or below, rows
  // that don't match the size, or more than kMaxImageSize bytes.
  bool SetDecoded(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                  std::vector<std::uint8_t> bits);
  // Takes the bitmap `other` holds, leaving `other` empty; counts as a load, so a decoded image
  // kept for this bitmap is made again.
  void TakeFrom(Dib& other);
  // Writes the held bitmap as one BMP file; false after a message went to `messages`.
  bool SaveBmp(ByteWriter& out, MessageSink& messages) const;
  // (width, height) from the info header, or (0, 0) when no header is held.
  std::pair<std::int32_t, std::int32_t> GetSize() const;
  bool BuildPalette();
  void ReleaseAll();

  // The bytes of a BMP file made of the held blocks, for the platform's decoder; empty when the
  // header or the pixel data is missing.
  std::string FileBytes() const;
  bool HasPixels() const { return !header_.empty() && bitsOwned_; }
  std::uint32_t ImageSize() const { return imageSize_; }
  std::int32_t ColorCount() const { return colorCount_; }
  const std::vector<PaletteEntry>& Palette() const { return palette_; }
  const std::vector<std::uint8_t>& HeaderBlock() const { return header_; }
  const std::vector<std::uint8_t>& Bits() const { return bits_; }
  // Changes with every load, so a decoded image can be cached per bitmap.
  std::uint64_t Generation() const { return generation_; }

  // The pixel data size from the header's bit count, width, height and image size field.
  static std::int64_t ComputeImageSize(std::uint16_t bitCount, std::int32_t width,
                                       std::int32_t height, std::uint32_t headerImageSize);
  // Colour-table entries for a bit count when the header's colours-used field is 0 or `used`.
  static std::int32_t CountColors(std::uint16_t bitCount, std::uint32_t used);
  // The bytes of one pixel row, padded to a multiple of four; 0 for a width of 0 or below.
  static std::int64_t RowBytes(std::uint16_t bitCount, std::int32_t width);

 private:
  const std::uint8_t* colorTable_ = nullptr;
  std::vector<std::uint8_t> bits_;
  std::vector<std::uint8_t> header_;
  bool headerOwned_ = false;
  bool bitsOwned_ = false;
  std::uint32_t imageSize_ = 0;
  std::int32_t colorCount_ = 0;
  std::vector<PaletteEntry> palette_;
  std::uint64_t generation_ = 0;
};

}  // namespace carteo
