#pragma once
// The version that the About box and the splash picture show.

namespace carteo {

inline constexpr const char* kVersion = CARTEO_VERSION;
inline constexpr const char* kReleaseDate = "December 2026";

}  // namespace carteo
