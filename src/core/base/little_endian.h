#pragma once
// 32-bit little-endian numbers as files and messages carry them, whatever the machine's order.

#include <cstdint>
#include <string>

namespace carteo {

inline void AppendLE32(std::string& out, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
}

// Reads 4 bytes at `p`.
inline std::uint32_t ReadLE32(const char* p) {
  std::uint32_t v = 0;
  for (int b = 0; b < 4; ++b)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[b])) << (8 * b);
  return v;
}

}  // namespace carteo
