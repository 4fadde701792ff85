#pragma once
// Colours as the template file, the profile and the colour chooser hold them.

#include <cstdint>

namespace carteo {

// One colour, kept as the number that template files and the profile store: 0x00BBGGRR, red in the
// lowest byte. That number goes in and out explicitly, at the file, the dialogs and the platform.
class Colour {
 public:
  constexpr Colour() = default;
  constexpr explicit Colour(std::uint32_t bgr) : bgr_(bgr) {}
  static constexpr Colour FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                  static_cast<std::uint32_t>(blue) << 16);
  }

  constexpr std::uint32_t bgr() const { return bgr_; }
  constexpr std::uint8_t red() const { return bgr_ & 0xFF; }
  constexpr std::uint8_t green() const { return (bgr_ >> 8) & 0xFF; }
  constexpr std::uint8_t blue() const { return (bgr_ >> 16) & 0xFF; }

  friend constexpr bool operator==(Colour, Colour) = default;

 private:
  std::uint32_t bgr_ = 0;
};

// The colour chooser's custom colours, kept in the profile between runs.
inline constexpr int kCustomColorCount = 16;
using CustomColors = Colour[kCustomColorCount];

}  // namespace carteo
