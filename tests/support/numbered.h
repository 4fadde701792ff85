#pragma once
// Generated names for test data: a text and a number, "K" and 7 as "K7".

#include <string>
#include <string_view>

namespace carteo::testing {

// Appended rather than written "K" + std::to_string(7): GCC 12 at -O3 takes that concatenation for
// an overlapping copy (-Wrestrict).
inline std::string Numbered(std::string_view text, long long n) {
  std::string s(text);
  s += std::to_string(n);
  return s;
}

}  // namespace carteo::testing
