#pragma once
// 8-bit texts of files, records and the core are Windows-1252; Qt speaks Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace carteo {

QString FromCp1252(std::string_view text);
// Characters outside Windows-1252 become '?'.
std::string ToCp1252(const QString& text);

}  // namespace carteo
