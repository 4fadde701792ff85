#include "formats/adif_raw_fields.h"

#include <cstddef>

#include "formats/utf8_text.h"

namespace carteo {

namespace {

// The declared length after a tag's first ':': blanks, then digits up to the first non-digit; 0
// without digits. A length beyond `most` is `most`.
std::size_t DeclaredLength(std::string_view text, std::size_t most) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + static_cast<std::size_t>(text[i] - '0');
    if (n > most) return most;
  }
  return n;
}

}  // namespace

void ReadAdifRecordFields(std::string_view record, QsoFields& fields) {
  std::size_t at = 0;
  for (;;) {
    std::size_t lt = record.find('<', at);
    if (lt == std::string_view::npos) return;
    // A second '<' before the '>' starts the tag anew.
    std::size_t gt = record.find_first_of("<>", lt + 1);
    while (gt != std::string_view::npos && record[gt] == '<') {
      lt = gt;
      gt = record.find_first_of("<>", lt + 1);
    }
    if (gt == std::string_view::npos) return;
    const std::string_view inner = record.substr(lt + 1, gt - lt - 1);
    const std::size_t colon = inner.find(':');
    at = gt + 1;
    if (colon == std::string_view::npos) continue;
    const std::string_view value =
        record.substr(at, DeclaredLength(inner.substr(colon + 1), record.size() - at));
    at += value.size();
    if (const std::optional<QsoField> field = FindQsoField(inner.substr(0, colon))) {
      fields.Set(*field, Utf8FromLogText(value));
    }
  }
}

}  // namespace carteo
