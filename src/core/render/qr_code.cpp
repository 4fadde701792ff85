#include "render/qr_code.h"

#include <qrencode.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "base/colour.h"
#include "base/saturate.h"
#include "render/surface.h"

namespace carteo {

QrCode::QrCode(int side, std::vector<bool> dark) : side_(side), dark_(std::move(dark)) {}

QrCode EncodeQrCode(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > kQrMaxBytes) return {};
  // Version 0 lets the library choose the smallest version that holds the bytes.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
      QRcode_encodeData(static_cast<int>(utf8.size()),
                        reinterpret_cast<const unsigned char*>(utf8.data()), 0, QR_ECLEVEL_M),
      &QRcode_free);
  if (!encoded || encoded->width <= 0) return {};
  const int side = encoded->width;
  const std::size_t modules = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  std::vector<bool> dark(modules);
  // Bit 0 of each byte is the module's colour; the others say what the module belongs to.
  for (std::size_t i = 0; i < modules; ++i) dark[i] = (encoded->data[i] & 1) != 0;
  return QrCode(side, std::move(dark));
}

namespace {
// How far the edge before module `index` lies from the first, when `count` modules are spread
// over `span` units, rounded to the nearest unit.
std::int64_t Edge(int index, int count, int span) {
  return (2 * static_cast<std::int64_t>(index) * span + count) /
         (2 * static_cast<std::int64_t>(count));
}

// Coordinates are summed in 64 bits: a template may place the code anywhere.
void Fill(Surface& surface, std::int64_t left, std::int64_t bottom, std::int64_t right,
          std::int64_t top, Colour color) {
  surface.FillRect(SaturateToInt32(left), SaturateToInt32(bottom), SaturateToInt32(right),
                   SaturateToInt32(top), color);
}
}  // namespace

bool DrawQrCode(Surface& surface, const QrCode& code, int left, int top, int size) {
  const int count = code.side() + 2 * kQrQuietModules;
  if (code.empty() || size < count) return false;
  Fill(surface, left, std::int64_t{top} - size, std::int64_t{left} + size, top,
       Colour::FromRgb(255, 255, 255));
  // The surface draws whole units. Modules of one unit and a fraction would come out one and two
  // units wide by turns, and scanners misread a code so uneven: below two units a module, every
  // module is one unit, the code centred in the square.
  int span = size;
  int offset = 0;
  if (size < 2 * count) {
    span = count;
    offset = (size - count) / 2;
  }
  const Colour black = Colour::FromRgb(0, 0, 0);
  for (int y = 0; y < code.side(); ++y) {
    const std::int64_t rowTop = std::int64_t{top} - offset - Edge(y + kQrQuietModules, count, span);
    const std::int64_t rowBottom =
        std::int64_t{top} - offset - Edge(y + kQrQuietModules + 1, count, span);
    for (int x = 0; x < code.side();) {
      if (!code.Dark(x, y)) {
        ++x;
        continue;
      }
      const int runStart = x;
      while (x < code.side() && code.Dark(x, y)) ++x;
      const std::int64_t runLeft =
          std::int64_t{left} + offset + Edge(runStart + kQrQuietModules, count, span);
      const std::int64_t runRight =
          std::int64_t{left} + offset + Edge(x + kQrQuietModules, count, span);
      Fill(surface, runLeft, rowBottom, runRight, rowTop, black);
    }
  }
  return true;
}

}  // namespace carteo
