#pragma once
// Fixed-size NUL-terminated 8-bit texts, as the data model, the cache file and the transfer record
// hold them. A text of an N-byte field carries at most N - 1 characters; the bytes after the NUL
// are zero, so two fields with the same text are equal byte for byte.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace carteo {

// Copies `src` into `dst`, cut to N - 1 characters, and zero-fills the rest of the field.
template <std::size_t N>
void CopyText(char (&dst)[N], std::string_view src) {
  static_assert(N > 0);
  const std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
  if (n > 0) std::memcpy(dst, src.data(), n);
  std::memset(dst + n, 0, N - n);
}

// The text of a field up to its NUL; never reads past the field, even when no NUL is there.
template <std::size_t N>
std::string_view TextOf(const char (&field)[N]) {
  const void* nul = std::memchr(field, 0, N);
  return std::string_view(field, nul ? static_cast<const char*>(nul) - field : N);
}

// The text up to the first NUL within `len` bytes of `p`, at most `maxChars` characters.
inline std::string_view BoundedText(const char* p, std::size_t len, std::size_t maxChars) {
  const std::size_t limit = len < maxChars ? len : maxChars;
  const void* nul = std::memchr(p, 0, limit);
  return std::string_view(p, nul ? static_cast<const char*>(nul) - p : limit);
}

}  // namespace carteo
