#pragma once
// The texts of a QSO's fields are kept as UTF-8. Logs written before UTF-8 was common hold
// Windows-1252 (ADIF 2 files, and loggers that still write their code page), and a file may hold
// both; each value is taken by itself.

#include <string>
#include <string_view>

#include "base/text_encoding.h"

namespace carteo {

// `bytes` as they are when they are valid UTF-8, else read as Windows-1252 and converted.
std::string Utf8FromLogText(std::string_view bytes);

}  // namespace carteo
