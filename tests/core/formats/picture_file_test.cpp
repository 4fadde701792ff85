#include "formats/picture_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/bmp_builder.h"
#include "support/picture_builder.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::MakeBmp;
using testing::MakeJpeg;
using testing::MakePng;
using testing::Rgba;
using testing::TempDir;

// Pixel (x, y) of a decoded bitmap, y counted from the top: blue, green, red and, at 32 bits,
// alpha.
Rgba PixelAt(const Dib& dib, int x, int y) {
  const std::int32_t width = dib.GetSize().first;
  const std::int32_t height = dib.GetSize().second;
  const int bytes = dib.HeaderBlock()[14] / 8;
  const std::uint8_t* p =
      dib.Bits().data() + (height - 1 - y) * Dib::RowBytes(bytes * 8, width) + x * bytes;
  return {p[2], p[1], p[0], bytes == 4 ? p[3] : std::uint8_t{255}};
}

bool Near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance && a.alpha == b.alpha;
}

// A 3 x 2 PNG: the top row red, green, blue; the bottom row white, black, and half-transparent
// grey where there is alpha.
std::string ThreeByTwoPng(bool alpha) {
  return MakePng(3, 2, alpha, [](int x, int y) {
    const Rgba top[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const Rgba bottom[] = {{255, 255, 255}, {0, 0, 0}, {128, 128, 128, 128}};
    return y == 0 ? top[x] : bottom[x];
  });
}

// `png` with its IHDR's width and height replaced and the chunk's checksum made to match, so only
// the size is wrong.
std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height) {
  // Signature (8), length (4), "IHDR" (4), then width and height; the CRC follows the 13 data
  // bytes and covers the type and the data.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
    png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
  }
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
  return png;
}

// `jpeg` with the frame header's height and width replaced.
std::string WithJpegSize(std::string jpeg, std::uint16_t width, std::uint16_t height) {
  const std::size_t sof = jpeg.find("\xFF\xC0");
  if (sof == std::string::npos) return {};
  // Marker (2), length (2), precision (1), height (2), width (2).
  jpeg[sof + 5] = static_cast<char>(height >> 8);
  jpeg[sof + 6] = static_cast<char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<char>(width >> 8);
  jpeg[sof + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

TEST(PictureFile, APngBecomesABitmapWithItsPixelsAndItsTransparency) {
  struct Case {
    const char* name;
    bool alpha;
    int bitCount;
  };
  for (const Case c : {Case{"RGB", false, 24}, Case{"RGBA", true, 32}}) {
    Dib dib;
    const PictureResult read = ReadPicture(ThreeByTwoPng(c.alpha), dib);
    ASSERT_TRUE(read.ok()) << c.name << ": " << read.message;
    EXPECT_EQ(dib.GetSize(), std::make_pair(3, 2)) << c.name;
    EXPECT_EQ(dib.HeaderBlock()[14], c.bitCount) << c.name;
    EXPECT_TRUE(Near(PixelAt(dib, 0, 0), {255, 0, 0}, 0)) << c.name;
    EXPECT_TRUE(Near(PixelAt(dib, 2, 0), {0, 0, 255}, 0)) << c.name;
    EXPECT_TRUE(Near(PixelAt(dib, 0, 1), {255, 255, 255}, 0)) << c.name;
    EXPECT_EQ(PixelAt(dib, 2, 1).alpha, c.alpha ? 128 : 255) << c.name;
    // The bitmap file made of it is one a BMP reader takes whole.
    Dib again;
    EXPECT_TRUE(ReadPicture(dib.FileBytes(), again).ok()) << c.name;
    EXPECT_EQ(again.Bits(), dib.Bits()) << c.name;
  }
}

TEST(PictureFile, AJpegBecomesA24BitBitmapOfItsColour) {
  struct Case {
    const char* name;
    std::string bytes;
    Rgba colour;
  };
  const Case cases[] = {
      {"baseline colour", MakeJpeg(20, 10, {200, 40, 90}), {200, 40, 90}},
      {"progressive", MakeJpeg(20, 10, {30, 160, 220}, false, true), {30, 160, 220}},
      {"grey", MakeJpeg(9, 7, {77, 77, 77}, true), {77, 77, 77}},
  };
  for (const Case& c : cases) {
    Dib dib;
    const PictureResult read = ReadPicture(c.bytes, dib);
    ASSERT_TRUE(read.ok()) << c.name << ": " << read.message;
    const auto [width, height] = dib.GetSize();
    EXPECT_EQ(dib.HeaderBlock()[14], 24) << c.name;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_TRUE(Near(PixelAt(dib, x, y), c.colour, 4)) << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(PictureFile, ABitmapIsReadAsTheBitmapReaderReadsIt) {
  const std::string bmp = MakeBmp({.width = 5, .height = 3, .bitCount = 8});
  Dib direct;
  RecordingMessages messages;
  MemoryReader in(bmp);
  ASSERT_TRUE(direct.LoadBmp(in, messages));
  Dib read;
  ASSERT_TRUE(ReadPicture(bmp, read).ok());
  EXPECT_EQ(read.FileBytes(), direct.FileBytes());
  EXPECT_EQ(read.Palette(), direct.Palette());
  EXPECT_EQ(DetectPictureFormat(bmp), PictureFormat::kBmp);
}

TEST(PictureFile, BadDataIsRefusedWithItsMessage) {
  const std::string png = ThreeByTwoPng(false);
  const std::string jpeg = MakeJpeg(16, 16, {10, 20, 30});
  std::string badPngData = png;
  badPngData[png.find("IDAT") + 6] ^= 0x55;  // the chunk's checksum no longer matches
  std::string badJpegTable = jpeg;
  badJpegTable[jpeg.find("\xFF\xC4") + 4] = '\x7F';  // a Huffman table of impossible counts
  struct Case {
    const char* name;
    std::string bytes;
    PictureError error;
    std::string message;  // the whole message, or its start when it ends with "..."
  };
  const Case cases[] = {
      {"empty", "", PictureError::kBitmap, "read error 1"},
      {"no picture", "GIF89a and so on, nothing we read", PictureError::kBitmap,
       "Invalid bitmap file"},
      {"PNG signature only", png.substr(0, 8), PictureError::kDamaged,
       "Damaged or incomplete PNG picture: ..."},
      {"PNG cut in its data", png.substr(0, png.find("IDAT") + 10), PictureError::kDamaged,
       "Damaged or incomplete PNG picture: ..."},
      {"PNG with a damaged chunk", badPngData, PictureError::kDamaged,
       "Damaged or incomplete PNG picture: ..."},
      {"PNG of 100000 x 100000", WithPngSize(png, 100000, 100000), PictureError::kTooLarge,
       "Picture too large"},
      {"JPEG cut in its data", jpeg.substr(0, jpeg.size() / 2), PictureError::kDamaged,
       "Damaged or incomplete JPEG picture: ..."},
      {"JPEG start only", jpeg.substr(0, 3), PictureError::kDamaged,
       "Damaged or incomplete JPEG picture: ..."},
      {"JPEG with a damaged table", badJpegTable, PictureError::kDamaged,
       "Damaged or incomplete JPEG picture: ..."},
      {"JPEG of 60000 x 60000", WithJpegSize(jpeg, 60000, 60000), PictureError::kTooLarge,
       "Picture too large"},
  };
  for (const Case& c : cases) {
    Dib dib;
    const PictureResult read = ReadPicture(c.bytes, dib);
    EXPECT_EQ(read.error, c.error) << c.name << ": " << read.message;
    if (c.message.ends_with("...")) {
      const std::string start = c.message.substr(0, c.message.size() - 3);
      EXPECT_TRUE(read.message.starts_with(start) && read.message.size() > start.size())
          << c.name << ": " << read.message;
    } else {
      EXPECT_EQ(read.message, c.message) << c.name;
    }
    EXPECT_FALSE(dib.HasPixels()) << c.name;
  }
}

TEST(PictureFile, FilesAreToldByTheirBytesAndMissingOnesByTheirPath) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  // A PNG named like a bitmap is read as the PNG it is.
  const std::string disguised = dir.Write("logo.bmp", ThreeByTwoPng(true));
  Dib dib;
  EXPECT_TRUE(ReadPictureFile(disguised, dib).ok());
  EXPECT_EQ(dib.GetSize(), std::make_pair(3, 2));

  struct Case {
    std::string path;
    PictureError error;
  };
  for (const Case& c : {Case{dir.Path("gone.png"), PictureError::kNotFound},
                        Case{dir.Path("logo.bmp/x.png"), PictureError::kNotFound},
                        Case{dir.Path("folder"), PictureError::kUnreadable}}) {
    const PictureResult read = ReadPictureFile(c.path, dib);
    EXPECT_EQ(read.error, c.error) << c.path;
    EXPECT_FALSE(dib.HasPixels()) << c.path;
  }
  EXPECT_EQ(ReadPictureFile(dir.Path("gone.png"), dib).message, "Picture file not found");
}

}  // namespace
}  // namespace carteo
