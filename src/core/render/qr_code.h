#pragma once
// A QR code a card carries for the bureau, and its drawing on a surface. The text is encoded as
// its UTF-8 bytes in 8-bit mode at error correction level M (a printed card may be scuffed), in
// the smallest version that holds it.

#include <cstddef>
#include <string_view>
#include <vector>

namespace carteo {

class Surface;

// The modules of one code, row by row from its top-left corner; empty when there is no code.
class QrCode {
 public:
  QrCode() = default;
  // `dark` holds side x side modules, row-major.
  QrCode(int side, std::vector<bool> dark);

  bool empty() const { return side_ == 0; }
  // Modules per side: 21 for version 1, four more for each version after it.
  int side() const { return side_; }
  int version() const { return side_ == 0 ? 0 : (side_ - 17) / 4; }
  // Module (x, y), x to the right and y downward from the top-left module.
  bool Dark(int x, int y) const {
    return dark_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side_) +
                 static_cast<std::size_t>(x)];
  }

 private:
  int side_ = 0;
  std::vector<bool> dark_;
};

// The most bytes a code holds: version 40 in 8-bit mode at level M.
inline constexpr std::size_t kQrMaxBytes = 2331;

// The code of `utf8`; empty when the text is empty or longer than kQrMaxBytes.
QrCode EncodeQrCode(std::string_view utf8);

// The light margin around a code, in modules, that a scanner needs to find it.
inline constexpr int kQrQuietModules = 4;

// Draws `code` with its quiet zone over the square of side `size` whose top-left corner is
// (left, top), y upward: the square white, so the code scans on a coloured card, then the dark
// modules black, each row's adjacent dark modules as one rectangle. The modules are scaled to fill
// the square, each edge rounded to the nearest unit on its own; in a square of less than two units
// a module they are one unit each, centred. False, with nothing drawn, for an empty code or a
// square of fewer units than the code and its quiet zone have modules.
bool DrawQrCode(Surface& surface, const QrCode& code, int left, int top, int size);

}  // namespace carteo
