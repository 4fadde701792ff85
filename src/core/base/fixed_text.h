#pragma once
// Fixed-size NUL-terminated 8-bit texts, as the data model, the cache file and the transfer record
// hold them. A text of an N-byte field carries at most N - 1 characters; the bytes after the NUL
// are zero, so two fields with the same text are equal byte for byte.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace carteo {

// A text of at most N - 1 characters held in exactly N bytes, with nothing else: the same bytes
// as the `char[N]` of a record or a setting, so a field can be sized and compared as such.
template <std::size_t N>
class FixedText {
  static_assert(N > 1);

 public:
  static constexpr std::size_t kMaxChars = N - 1;

  constexpr FixedText() = default;
  // A built-in default; it must fit.
  template <std::size_t M>
  consteval FixedText(const char (&text)[M]) {  // NOLINT(google-explicit-constructor)
    static_assert(M <= N, "the default text does not fit its field");
    for (std::size_t i = 0; i + 1 < M; ++i) bytes_[i] = text[i];
  }

  // Takes `text` cut to N - 1 characters and zero-fills the rest of the field.
  FixedText& operator=(std::string_view text) {
    const std::size_t n = text.size() < kMaxChars ? text.size() : kMaxChars;
    if (n > 0) std::memcpy(bytes_, text.data(), n);
    std::memset(bytes_ + n, 0, N - n);
    return *this;
  }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  // The text up to its NUL; never past the field, even when a NUL is missing.
  std::string_view view() const {
    const void* nul = std::memchr(bytes_, 0, N);
    return std::string_view(bytes_, nul ? static_cast<const char*>(nul) - bytes_ : N);
  }
  std::string str() const { return std::string(view()); }
  bool empty() const { return bytes_[0] == 0; }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }

 private:
  char bytes_[N] = {};
};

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
