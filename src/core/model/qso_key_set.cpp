#include "model/qso_key_set.h"

#include <cstring>

#include "base/fixed_text.h"

namespace carteo {

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The zeros that end the decimals of a frequency at the start of the text (with the point when
// no other decimal is left), which the key leaves out; empty when there are none.
std::string_view TrailingZeros(std::string_view freqMode) {
  std::size_t end = 0;
  while (end < freqMode.size() && IsDigit(freqMode[end])) ++end;
  if (end == 0 || end == freqMode.size() || freqMode[end] != '.') return freqMode.substr(0, 0);
  std::size_t fractionEnd = end + 1;
  while (fractionEnd < freqMode.size() && IsDigit(freqMode[fractionEnd])) ++fractionEnd;
  if (fractionEnd < freqMode.size() && freqMode[fractionEnd] != ' ') return freqMode.substr(0, 0);
  std::size_t kept = fractionEnd;
  while (freqMode[kept - 1] == '0') --kept;
  if (kept == end + 1) kept = end;
  return freqMode.substr(kept, fractionEnd - kept);
}
}  // namespace

QsoKeySet::Key QsoKeySet::KeyOf(const QsoRecord& r) {
  Key k{};
  char* field = k.bytes.data();
  for (std::string_view text : {TextOf(r.call), TextOf(r.date), TextOf(r.time)}) {
    std::memcpy(field, text.data(), text.size());
    field += QsoRecord::kFieldSize;
  }
  // The frequency and mode with the zeros that end the frequency's decimals left out.
  const std::string_view freqMode = TextOf(r.freqMode);
  const std::string_view zeros = TrailingZeros(freqMode);
  const auto at = static_cast<std::size_t>(zeros.data() - freqMode.data());
  const std::string_view rest = freqMode.substr(at + zeros.size());
  std::memcpy(field, freqMode.data(), at);
  std::memcpy(field + at, rest.data(), rest.size());
  for (std::size_t i = 0; i < QsoRecord::kFieldSize; ++i) {
    char& c = k.bytes[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return k;
}

}  // namespace carteo
