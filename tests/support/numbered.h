#pragma once
// Generated names for test data: texts and numbers run together, ("S", 3, "R", 49) as "S3R49".

#include <string>
#include <string_view>

namespace carteo::testing {

inline void AppendPiece(std::string& s, std::string_view text) {
  s += text;
}
inline void AppendPiece(std::string& s, long long n) {
  s += std::to_string(n);
}

// Appended piece by piece rather than written "S" + std::to_string(3) + ...: GCC 12 at -O3 takes
// that concatenation for an overlapping copy (-Wrestrict).
template <typename... Pieces>
std::string Numbered(const Pieces&... pieces) {
  std::string s;
  (AppendPiece(s, pieces), ...);
  return s;
}

}  // namespace carteo::testing
