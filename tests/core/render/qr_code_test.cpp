#include "render/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace carteo {
namespace {

// Whether the 7 x 7 finder pattern stands with its top-left module at (x, y): a dark ring, a
// light ring, a dark 3 x 3 centre, and a light separator along its sides that face the code.
bool FinderAt(const QrCode& code, int x, int y) {
  for (int dy = 0; dy < 7; ++dy) {
    for (int dx = 0; dx < 7; ++dx) {
      const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
      if (code.Dark(x + dx, y + dy) != (ring != 2)) return false;
    }
  }
  const int sepX = x == 0 ? 7 : x - 1;
  const int sepY = y == 0 ? 7 : y - 1;
  for (int i = 0; i < 7; ++i) {
    if (code.Dark(sepX, y + i) || code.Dark(x + i, sepY)) return false;
  }
  return true;
}

// The error correction level that the format information beside the top-left finder names: 0 M,
// 1 L, 2 H, 3 Q.
int CorrectionLevel(const QrCode& code) {
  int bits = 0;
  const auto take = [&](int x, int y) { bits = bits << 1 | (code.Dark(x, y) ? 1 : 0); };
  for (int x = 0; x < 6; ++x) take(x, 8);
  take(7, 8);
  take(8, 8);
  take(8, 7);
  for (int y = 5; y >= 0; --y) take(8, y);
  return ((bits ^ 0x5412) >> 13) & 3;
}

TEST(QrCode, TakesTheSmallestVersionThatHoldsTheBytesAtLevelM) {
  struct Case {
    const char* name;
    std::string text;
    int side;
  } const cases[] = {
      {"a call", "DL1ABC", 21},
      {"14 bytes, all version 1 holds", std::string(14, 'x'), 21},
      {"15 bytes", std::string(15, 'x'), 25},
      {"26 bytes, all version 2 holds", std::string(26, 'x'), 25},
      {"27 bytes", std::string(27, 'x'), 29},
      // "ü" is two bytes in UTF-8: seven of them fill version 1.
      {"UTF-8 bytes", "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC", 21},
      {"UTF-8 bytes, one more", "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC!", 25},
      {"the most a code holds", std::string(kQrMaxBytes, 'x'), 177},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QrCode code = EncodeQrCode(c.text);
    ASSERT_EQ(code.side(), c.side);
    EXPECT_EQ(code.version(), (c.side - 17) / 4);
    EXPECT_TRUE(FinderAt(code, 0, 0));
    EXPECT_TRUE(FinderAt(code, code.side() - 7, 0));
    EXPECT_TRUE(FinderAt(code, 0, code.side() - 7));
    EXPECT_FALSE(FinderAt(code, code.side() - 7, code.side() - 7));
    EXPECT_EQ(CorrectionLevel(code), 0);
  }
}

TEST(QrCode, NothingOrTooMuchGivesNoCode) {
  EXPECT_TRUE(EncodeQrCode("").empty());
  EXPECT_TRUE(EncodeQrCode(std::string(kQrMaxBytes + 1, 'x')).empty());
  EXPECT_EQ(EncodeQrCode("").version(), 0);
  EXPECT_FALSE(EncodeQrCode(std::string(1, '\0')).empty());
}

// Whether a black fill covers the point (x, y) of the surface.
bool Black(const RecordingSurface& surface, double x, double y) {
  for (const DrawnCall& fill : surface.Of(DrawnCall::kFill)) {
    if (fill.color == Colour{0} && fill.a < x && x < fill.c && fill.b < y && y < fill.d) {
      return true;
    }
  }
  return false;
}

TEST(QrCode, DrawsDarkRunsOnAWhiteSquareWithAQuietZone) {
  const QrCode code = EncodeQrCode("DL1ABC 2026-12-17 1927 14.074 FT8 -10");
  ASSERT_EQ(code.side(), 29);
  const int count = code.side() + 2 * kQrQuietModules;
  struct Case {
    const char* name;
    int left, top, size;
    double module;  // units
    int margin;     // units between the square's side and the quiet zone's
  } const cases[] = {
      {"three units a module", 425, 262, 3 * count, 3, 0},
      {"30 mm", 425, 262, 118, 118.0 / count, 0},
      {"two units a module", 425, 262, 2 * count, 2, 0},
      {"below the origin", -40, -100, 350, 350.0 / count, 0},
      // Modules of one unit and a half would be drawn one and two units wide by turns.
      {"less than two units a module", 425, 262, 2 * count - 1, 1, (count - 1) / 2},
      {"one unit a module", 425, 262, count, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSurface surface;
    EXPECT_TRUE(DrawQrCode(surface, code, c.left, c.top, c.size));
    const std::vector<DrawnCall> fills = surface.Of(DrawnCall::kFill);
    ASSERT_EQ(fills.size(), surface.calls.size());
    ASSERT_GT(fills.size(), 1u);
    // The white square comes first, under everything else.
    EXPECT_EQ(fills[0].color, Colour(0x00FFFFFF));
    EXPECT_EQ((std::vector<int>{fills[0].a, fills[0].b, fills[0].c, fills[0].d}),
              (std::vector<int>{c.left, c.top - c.size, c.left + c.size, c.top}));
    // The runs stay off the quiet zone, and a row's runs never touch: each is as long as it can be.
    const double codeLeft = c.left + c.margin + kQrQuietModules * c.module;
    const double codeTop = c.top - c.margin - kQrQuietModules * c.module;
    const double codeSide = code.side() * c.module;
    for (std::size_t i = 1; i < fills.size(); ++i) {
      const DrawnCall& run = fills[i];
      EXPECT_EQ(run.color, Colour{0});
      EXPECT_GE(run.a, codeLeft - 0.5);
      EXPECT_LE(run.c, codeLeft + codeSide + 0.5);
      EXPECT_LE(run.d, codeTop + 0.5);
      EXPECT_GE(run.b, codeTop - codeSide - 0.5);
      EXPECT_GT(run.c, run.a);
      EXPECT_GT(run.d, run.b);
      for (std::size_t j = 1; j < fills.size(); ++j) {
        EXPECT_FALSE(fills[j].d == run.d && fills[j].a == run.c) << "runs " << i << ", " << j;
      }
    }
    // Each module's centre is black exactly where the module is dark.
    int wrong = 0;
    for (int y = 0; y < code.side(); ++y) {
      for (int x = 0; x < code.side(); ++x) {
        const double cx = codeLeft + (x + 0.5) * c.module;
        const double cy = codeTop - (y + 0.5) * c.module;
        wrong += Black(surface, cx, cy) != code.Dark(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(QrCode, NoCodeOrTooSmallASquareDrawsNothing) {
  const QrCode code = EncodeQrCode("DL1ABC");
  const int count = code.side() + 2 * kQrQuietModules;
  RecordingSurface surface;
  EXPECT_FALSE(DrawQrCode(surface, QrCode(), 425, 262, 118));
  EXPECT_FALSE(DrawQrCode(surface, code, 425, 262, count - 1));
  EXPECT_FALSE(DrawQrCode(surface, code, 425, 262, 0));
  EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
}  // namespace carteo
