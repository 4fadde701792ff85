#include "model/qso_key_set.h"

#include <cstring>
#include <string>

#include "base/fixed_text.h"

namespace carteo {

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string_view QsoKeySet::TrailingZeros(std::string_view freqMode) {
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

QsoKeySet::Key QsoKeySet::KeyOf(const QsoRecord& r) {
  Key k{};
  char* field = k.bytes.data();
  std::string_view freqMode = TextOf(r.freqMode);
  std::string_view zeros = TrailingZeros(freqMode);
  std::string freqKey;
  if (!zeros.empty()) {
    const std::size_t at = static_cast<std::size_t>(zeros.data() - freqMode.data());
    freqKey.assign(freqMode.substr(0, at)).append(freqMode.substr(at + zeros.size()));
    freqMode = freqKey;
  }
  for (std::string_view text : {TextOf(r.call), TextOf(r.date), TextOf(r.time), freqMode}) {
    std::memcpy(field, text.data(), text.size());
    field += QsoRecord::kFieldSize;
  }
  for (std::size_t i = 0; i < QsoRecord::kFieldSize; ++i) {
    char& c = k.bytes[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return k;
}

}  // namespace carteo
