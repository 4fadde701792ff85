#include "formats/utf8_text.h"

#include "base/text_encoding.h"

namespace carteo {

std::string Utf8FromLogText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Utf8FromWindows1252(bytes);
}

}  // namespace carteo
