#pragma once
// Colours as the template file, the profile and the colour chooser hold them.

#include <cstdint>

namespace carteo {

using COLORREF = std::uint32_t;  // 0x00BBGGRR, red in the lowest byte

// The colour chooser's custom colours, kept in the profile between runs.
inline constexpr int kCustomColorCount = 16;
using CustomColors = COLORREF[kCustomColorCount];

}  // namespace carteo
