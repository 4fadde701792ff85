/*
 * Checks Dib, which loads a BMP from a ByteReader into a header block, a colour table and pixel
 * bytes, and saves it again to a ByteWriter. LoadBmp checks the file and info headers and the
 * colour table, and compares the image size from ComputeImageSize against kMaxImageSize. Each
 * failure case here reports a single message through the messages sink. A new load, even one that
 * fails, first releases the bitmap held and changes Generation. MakeBmp builds each test file from
 * a BmpSpec, so one field can be made wrong while the rest stays valid.
 */
#include "model/dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/bmp_builder.h"

namespace carteo {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

// Takes bytes until `limit`, then fails like a full disk.
class FailingWriter : public ByteWriter {
 public:
  // limit is the total number of bytes accepted across all writes.
  explicit FailingWriter(std::size_t limit) : limit_(limit) {}
  bool Write(const void*, std::size_t n) override {
    // A write that would pass the limit is refused whole, and none of its bytes are counted.
    if (written_ + n > limit_) return false;
    written_ += n;
    return true;
  }
  // A fixed text, so the message a failed save shows can be compared exactly.
  std::string ErrorText() const override { return "No space left on device"; }

 private:
  std::size_t limit_;
  std::size_t written_ = 0;
};

struct Loaded {
  bool ok;
  std::vector<std::string> messages;
};

// Each load gets fresh messages, so a case sees only its own.
Loaded Load(Dib& dib, const std::string& bytes) {
  RecordingMessages messages;
  MemoryReader in(bytes);
  const bool ok = dib.LoadBmp(in, messages);
  return {ok, messages.texts};
}

TEST(Dib, LoadsGoodBitmapsWithTheirColourTables) {
  struct Case {
    const char* name;
    BmpSpec spec;
    std::int32_t colors;
    std::uint32_t imageSize;
  };
  // Rows are padded to four bytes. Three 8-bit pixels are 3 bytes, padded to 4, times 2 rows makes
  // 8. Thirty-three 1-bit pixels are 5 bytes, padded to 8, times 3 makes 24. 437 four-bit pixels
  // take 219 bytes, padded to 220, times 319 makes 70180. A nonzero image size in the header is
  // used as given, and a nonzero colours-used count replaces the count set by the bit depth.
  const Case cases[] = {
      {"8-bit, colours used 0", {.width = 3, .height = 2, .bitCount = 8}, 256, 8},
      {"8-bit, 17 colours used", {.width = 3, .height = 2, .bitCount = 8, .colorsUsed = 17}, 17, 8},
      {"1-bit", {.width = 33, .height = 3, .bitCount = 1}, 2, 24},
      {"4-bit 437 x 319 with image size 0",
       {.width = 437, .height = 319, .bitCount = 4},
       16,
       70180},
      {"24-bit", {.width = 5, .height = 2, .bitCount = 24}, 0, 32},
      {"32-bit", {.width = 2, .height = 2, .bitCount = 32}, 0, 16},
      {"image size from the header",
       {.width = 3, .height = 2, .bitCount = 8, .imageSizeField = 5},
       256,
       5},
      {"top-down with its image size",
       {.width = 4, .height = -2, .bitCount = 24, .imageSizeField = 24},
       0,
       24},
      {"larger info header", {.width = 2, .height = 2, .bitCount = 24, .infoSize = 40}, 0, 16},
  };
  for (const Case& c : cases) {
    Dib dib;
    const Loaded r = Load(dib, MakeBmp(c.spec));
    ASSERT_TRUE(r.ok) << c.name;
    EXPECT_TRUE(r.messages.empty()) << c.name;
    EXPECT_EQ(dib.GetSize(), std::make_pair(c.spec.width, c.spec.height)) << c.name;
    EXPECT_EQ(dib.ColorCount(), c.colors) << c.name;
    EXPECT_EQ(dib.ImageSize(), c.imageSize) << c.name;
    EXPECT_EQ(dib.Bits().size(), c.imageSize) << c.name;
    EXPECT_EQ(dib.Palette().size(), static_cast<std::size_t>(c.colors)) << c.name;
    EXPECT_TRUE(dib.HasPixels()) << c.name;
  }
}

TEST(Dib, ThePaletteTakesRedGreenBlueFromEachTableEntry) {
  Dib dib;
  ASSERT_TRUE(Load(dib, MakeBmp({.bitCount = 4})).ok);
  ASSERT_EQ(dib.Palette().size(), 16u);
  // Entry i of the builder's table is blue i, green 2i, red 3i.
  EXPECT_EQ(dib.Palette()[5], (PaletteEntry{15, 10, 5, 0}));
  // BuildPalette succeeds when there is a colour table; a 24-bit bitmap has none, so the call
  // fails and the palette stays empty.
  EXPECT_TRUE(dib.BuildPalette());

  Dib trueColour;
  ASSERT_TRUE(Load(trueColour, MakeBmp({.bitCount = 24})).ok);
  EXPECT_FALSE(trueColour.BuildPalette());
  EXPECT_TRUE(trueColour.Palette().empty());
}

TEST(Dib, RefusesBadAndTruncatedFilesWithoutReadingPastThem) {
  const std::string good = MakeBmp({.width = 4, .height = 2, .bitCount = 8});
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // The header block runs from byte 14 to the pixel offset. It must hold the 40-byte info header,
  // stay within 64 KiB and hold the whole colour table, and a 12-byte info header is refused. A
  // negative computed size, as for a top-down bitmap without a size field or a negative width,
  // fails as a read error; a size past kMaxImageSize fails as too large.
  const Case cases[] = {
      {"10 bytes", good.substr(0, 10), "read error 1"},
      {"empty file", "", "read error 1"},
      {"not BM", MakeBmp({.type = "MB"}), "Invalid bitmap file"},
      {"header block shorter than the info header", MakeBmp({.bitCount = 24, .pixelOffset = 44}),
       "Invalid bitmap file"},
      {"pixel offset before the end of the file header",
       MakeBmp({.bitCount = 24, .pixelOffset = 4}), "Invalid bitmap file"},
      {"header block beyond 64 KiB", MakeBmp({.bitCount = 24, .pixelOffset = 14 + 70000}),
       "Invalid bitmap file"},
      {"OS/2 core header", MakeBmp({.bitCount = 24, .infoSize = 12}), "Invalid bitmap file"},
      {"info header longer than its block", MakeBmp({.bitCount = 24, .infoSize = 124}),
       "Invalid bitmap file"},
      {"colour table shorter than its count", MakeBmp({.bitCount = 8, .tableEntries = 16}),
       "Invalid bitmap file"},
      {"colours used beyond the table", MakeBmp({.bitCount = 24, .colorsUsed = 1000000}),
       "Invalid bitmap file"},
      {"file ends inside the header block", good.substr(0, 14 + 40 + 100), "Read error 1"},
      {"file ends inside the pixels", good.substr(0, good.size() - 1), "Read error 1"},
      {"top-down without its image size", MakeBmp({.height = -2, .bitCount = 24, .pixelBytes = 24}),
       "Read error 1"},
      {"pixel size beyond 256 MiB",
       MakeBmp({.bitCount = 24, .imageSizeField = 0xFFFFFFF0u, .pixelBytes = 16}),
       "Bitmap too large"},
      {"dimensions whose product overflows",
       MakeBmp({.width = 0x7FFFFFFF, .height = 0x7FFFFFFF, .bitCount = 0xFFFF, .pixelBytes = 16}),
       "Bitmap too large"},
      {"negative width and height",
       MakeBmp({.width = INT32_MIN, .height = INT32_MAX, .bitCount = 0xFFFF, .pixelBytes = 16}),
       "Read error 1"},
  };
  for (const Case& c : cases) {
    Dib dib;
    const Loaded r = Load(dib, c.bytes);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message}) << c.name;
    // A refused file leaves no pixels, palette or file bytes behind.
    EXPECT_FALSE(dib.HasPixels()) << c.name;
    EXPECT_TRUE(dib.Palette().empty()) << c.name;
    EXPECT_EQ(dib.FileBytes(), "") << c.name;
  }
}

// Hands out the bytes of a file and remembers the largest read asked for.
class WatchedReader : public ByteReader {
 public:
  explicit WatchedReader(std::string_view bytes) : in_(bytes) {}
  std::size_t Read(void* dst, std::size_t n) override {
    // Keeps the largest size asked for in one call, to show that the loader reads pixels in
    // bounded chunks.
    largestRead = std::max(largestRead, n);
    return in_.Read(dst, n);
  }
  bool Failed() const override { return false; }
  std::size_t largestRead = 0;

 private:
  MemoryReader in_;
};

TEST(Dib, PixelsAreTakenAsTheyArriveSoAShortFileCostsNoMoreThanItHolds) {
  // A 16-byte file that claims 200 MB of pixels must not make the loader take 200 MB first.
  const std::string claims =
      MakeBmp({.bitCount = 24, .imageSizeField = 200'000'000u, .pixelBytes = 16});
  Dib dib;
  RecordingMessages messages;
  WatchedReader claimed(claims);
  EXPECT_FALSE(dib.LoadBmp(claimed, messages));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Read error 1"});
  // No single read asks for more than 1 MiB, however large the size the file claims.
  EXPECT_LE(claimed.largestRead, 1u << 20);
  EXPECT_FALSE(dib.HasPixels());

  // A bitmap larger than one read still arrives whole.
  const std::string big = MakeBmp({.width = 1024, .height = 1100, .bitCount = 24});
  WatchedReader whole(big);
  // The same Dib is loaded again after the failed load above.
  ASSERT_TRUE(dib.LoadBmp(whole, messages));
  EXPECT_EQ(dib.ImageSize(), 1024u * 3 * 1100);
  EXPECT_EQ(dib.FileBytes(), big);
}

TEST(Dib, AFileTooShortForItsHeaderLeavesAnEmptyBitmap) {
  Dib dib;
  // Ten bytes cannot hold the 14-byte file header, so every size, count and the header block stay
  // empty.
  const Loaded r = Load(dib, std::string(10, 'B'));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(dib.GetSize(), std::make_pair(0, 0));
  EXPECT_EQ(dib.ImageSize(), 0u);
  EXPECT_EQ(dib.ColorCount(), 0);
  EXPECT_TRUE(dib.HeaderBlock().empty());
}

TEST(Dib, ASecondLoadReleasesTheFirstBitmapEvenWhenItFails) {
  Dib dib;
  ASSERT_TRUE(Load(dib, MakeBmp({.width = 7, .height = 3, .bitCount = 8})).ok);
  const auto firstGeneration = dib.Generation();
  // The two bytes "BM" fail to load, but the first bitmap is already released and Generation has
  // moved on.
  EXPECT_FALSE(Load(dib, "BM").ok);
  EXPECT_NE(dib.Generation(), firstGeneration);
  EXPECT_EQ(dib.GetSize(), std::make_pair(0, 0));
  EXPECT_FALSE(dib.HasPixels());
  EXPECT_TRUE(dib.Palette().empty());

  ASSERT_TRUE(Load(dib, MakeBmp({.width = 2, .height = 5, .bitCount = 24})).ok);
  EXPECT_EQ(dib.GetSize(), std::make_pair(2, 5));
  // ReleaseAll empties the bitmap the way a failed load does.
  dib.ReleaseAll();
  EXPECT_EQ(dib.GetSize(), std::make_pair(0, 0));
  EXPECT_FALSE(dib.HasPixels());
}

TEST(Dib, SavingWritesAFileWhoseHeaderMatchesWhatIsWritten) {
  struct Case {
    const char* name;
    BmpSpec spec;
  };
  const Case cases[] = {
      {"8-bit", {.width = 5, .height = 3, .bitCount = 8}},
      {"8-bit, 17 colours", {.width = 5, .height = 3, .bitCount = 8, .colorsUsed = 17}},
      {"24-bit", {.width = 5, .height = 3, .bitCount = 24}},
      // A gap after the colour table is not written back.
      {"gap before the pixels", {.width = 2, .height = 2, .bitCount = 24, .pixelOffset = 80}},
  };
  for (const Case& c : cases) {
    Dib dib;
    const std::string original = MakeBmp(c.spec);
    ASSERT_TRUE(Load(dib, original).ok) << c.name;
    StringWriter out;
    RecordingMessages messages;
    ASSERT_TRUE(dib.SaveBmp(out, messages)) << c.name;
    const std::string& saved = out.bytes;
    // Four bytes per colour: 256 colours give 1024, 17 give 68, and 24-bit gives 0.
    const std::uint32_t tableBytes = 4u * static_cast<std::uint32_t>(dib.ColorCount());
    // Reads a little-endian 32-bit field of the saved file.
    auto u32 = [&](std::size_t at) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(saved[at])) |
             static_cast<std::uint32_t>(static_cast<unsigned char>(saved[at + 1])) << 8 |
             static_cast<std::uint32_t>(static_cast<unsigned char>(saved[at + 2])) << 16 |
             static_cast<std::uint32_t>(static_cast<unsigned char>(saved[at + 3])) << 24;
    };
    EXPECT_EQ(saved.substr(0, 2), "BM") << c.name;
    // Byte 2 holds the file size, byte 6 the reserved words, which are zero, and byte 10 the pixel
    // offset: 14 + 40 = 54 bytes of headers plus the table. A gap in the original is dropped, so
    // its offset of 80 becomes 54.
    EXPECT_EQ(u32(2), saved.size()) << c.name;
    EXPECT_EQ(u32(6), 0u) << c.name;
    EXPECT_EQ(u32(10), 54u + tableBytes) << c.name;
    EXPECT_EQ(saved.size(), 54u + tableBytes + dib.ImageSize()) << c.name;
    // The saved pixels are the last ImageSize bytes of the original file.
    EXPECT_EQ(saved.substr(54 + tableBytes), original.substr(original.size() - dib.ImageSize()))
        << c.name;

    Dib again;
    // Reloading the saved file gives the same pixels and palette.
    ASSERT_TRUE(Load(again, saved).ok) << c.name;
    EXPECT_EQ(again.Bits(), dib.Bits()) << c.name;
    EXPECT_EQ(again.Palette(), dib.Palette()) << c.name;
  }
}

TEST(Dib, AFailedWriteShowsTheSystemsReason) {
  Dib dib;
  ASSERT_TRUE(Load(dib, MakeBmp({.bitCount = 8})).ok);
  // The limits fall at the start, after the first 14 bytes, and after 14 + 40 + 1024 bytes, the
  // 8-bit headers and table. Every one must still fail with one message.
  for (std::size_t limit : {0u, 14u, 14u + 40u + 1024u}) {
    FailingWriter out(limit);
    RecordingMessages messages;
    EXPECT_FALSE(dib.SaveBmp(out, messages)) << limit;
    // The message puts "CDib 1: " before the writer's ErrorText and adds a final period.
    EXPECT_EQ(messages.texts, std::vector<std::string>{"CDib 1: No space left on device."})
        << limit;
  }
}

TEST(Dib, TheDecoderGetsTheFileAsRead) {
  const std::string original = MakeBmp({.width = 3, .height = 2, .bitCount = 4});
  Dib dib;
  ASSERT_TRUE(Load(dib, original).ok);
  ASSERT_TRUE(dib.HasPixels());
  // The file handed to the decoder is the one read, header block and pixels alike.
  EXPECT_EQ(dib.FileBytes(), original);
}

TEST(Dib, ImageSizeAndColourCountRules) {
  // One 24-bit pixel is 3 bytes padded to 4, and a nonzero last argument is returned as is. A
  // negative height or width with no size gives a negative result. The product of the largest
  // dimensions comes out above kMaxImageSize rather than wrapping.
  EXPECT_EQ(Dib::ComputeImageSize(4, 437, 319, 0), 70180);
  EXPECT_EQ(Dib::ComputeImageSize(24, 1, 1, 0), 4);
  EXPECT_EQ(Dib::ComputeImageSize(24, 1, 1, 99), 99);
  EXPECT_LT(Dib::ComputeImageSize(24, 4, -2, 0), 0);
  EXPECT_GT(Dib::ComputeImageSize(0xFFFF, INT32_MAX, INT32_MAX, 0), Dib::kMaxImageSize);
  EXPECT_LT(Dib::ComputeImageSize(0xFFFF, INT32_MAX, INT32_MIN, 0), 0);
  // With no colours used, only 1, 4 and 8 bits give a table; 2, 16, 24 and 32 give 0.
  const std::pair<std::uint16_t, std::int32_t> byBits[] = {{1, 2},  {4, 16}, {8, 256}, {16, 0},
                                                           {24, 0}, {32, 0}, {2, 0}};
  for (const auto& [bits, colors] : byBits) EXPECT_EQ(Dib::CountColors(bits, 0), colors) << bits;
  EXPECT_EQ(Dib::CountColors(24, 5), 5);
  // An all-ones colours-used count is capped at INT32_MAX instead of turning negative.
  EXPECT_EQ(Dib::CountColors(8, 0xFFFFFFFFu), INT32_MAX);
}

}  // namespace
}  // namespace carteo
