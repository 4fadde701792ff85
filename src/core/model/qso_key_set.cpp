#include "model/qso_key_set.h"

#include <cstring>

#include "base/fixed_text.h"

namespace carteo {

QsoKeySet::Key QsoKeySet::KeyOf(const QsoRecord& r) {
  Key k{};
  char* field = k.bytes.data();
  for (std::string_view text :
       {TextOf(r.call), TextOf(r.date), TextOf(r.time), TextOf(r.freqMode)}) {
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
