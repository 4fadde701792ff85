#pragma once
// Sums of template coordinates are taken in 64 bits and brought back into 32 bits by saturation,
// so that a template file with extreme numbers draws far away instead of overflowing.

#include <cstdint>
#include <limits>

namespace carteo {

inline std::int32_t SaturateToInt32(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace carteo
