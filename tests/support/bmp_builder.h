#pragma once
// Builds BMP files byte by byte, so each test shows the one header field it is about.

#include <cstdint>
#include <string>

namespace carteo::testing {

struct BmpSpec {
  std::int32_t width = 4;
  std::int32_t height = 2;
  std::uint16_t bitCount = 8;
  std::uint32_t imageSizeField = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t infoSize = 40;    // the size field at the start of the info header
  int tableEntries = -1;          // colour-table entries written; -1: as many as the image uses
  std::uint32_t pixelOffset = 0;  // 0: right after the colour table
  std::int64_t pixelBytes = -1;   // pixel bytes written; -1: as many as the header asks for
  std::string type = "BM";
};

inline void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline int DefaultTableEntries(const BmpSpec& s) {
  if (s.colorsUsed != 0) return static_cast<int>(s.colorsUsed);
  return s.bitCount == 1 ? 2 : s.bitCount == 4 ? 16 : s.bitCount == 8 ? 256 : 0;
}

inline std::int64_t DefaultPixelBytes(const BmpSpec& s) {
  if (s.imageSizeField != 0) return s.imageSizeField;
  const std::int64_t row = (static_cast<std::int64_t>(s.bitCount) * s.width + 31) / 32 * 4;
  return row * s.height;
}

// Colour-table entry i is (blue i, green 2i, red 3i) so entries can be told apart.
inline std::string MakeBmp(const BmpSpec& s) {
  const int entries = s.tableEntries >= 0 ? s.tableEntries : DefaultTableEntries(s);
  const std::int64_t pixels = s.pixelBytes >= 0 ? s.pixelBytes : DefaultPixelBytes(s);
  std::string info;
  Put32(info, s.infoSize);
  Put32(info, static_cast<std::uint32_t>(s.width));
  Put32(info, static_cast<std::uint32_t>(s.height));
  Put16(info, 1);
  Put16(info, s.bitCount);
  Put32(info, 0);
  Put32(info, s.imageSizeField);
  Put32(info, 2835);
  Put32(info, 2835);
  Put32(info, s.colorsUsed);
  Put32(info, 0);
  for (int i = 0; i < entries; ++i) {
    info.push_back(static_cast<char>(i & 0xFF));
    info.push_back(static_cast<char>((2 * i) & 0xFF));
    info.push_back(static_cast<char>((3 * i) & 0xFF));
    info.push_back('\0');
  }
  const std::uint32_t offset =
      s.pixelOffset != 0 ? s.pixelOffset : static_cast<std::uint32_t>(14 + info.size());
  std::string out = s.type.substr(0, 2);
  Put32(out, static_cast<std::uint32_t>(14 + info.size() + pixels));
  Put32(out, 0);
  Put32(out, offset);
  out += info;
  // A pixel offset past the colour table leaves a gap of zeros before the pixels.
  if (offset > out.size()) out.append(offset - out.size(), '\0');
  for (std::int64_t i = 0; i < pixels; ++i) out.push_back(static_cast<char>(i * 7 & 0xFF));
  return out;
}

}  // namespace carteo::testing
