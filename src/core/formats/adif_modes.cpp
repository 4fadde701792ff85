/*
 * Looks up a name, in any letter case, in the ADIF mode and submode tables: a mode name gives that
 * mode with no submode, and a submode name gives its mode and the submode's name.
 */
#include "formats/adif_modes.h"

#include <cstddef>

namespace carteo {

namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The table spells every name in upper case.
bool NamesIt(std::string_view tableName, std::string_view name) {
  if (tableName.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (tableName[i] != Upper(name[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<AdifMode> FindAdifMode(std::string_view name) {
  // Modes are searched first, so a name in both tables gives the mode with no submode.
  for (const std::string_view mode : kAdifModes) {
    if (NamesIt(mode, name)) return AdifMode{mode, {}};
  }
  for (const AdifSubmode& sub : kAdifSubmodes) {
    if (NamesIt(sub.name, name)) return AdifMode{sub.mode, sub.name};
  }
  return std::nullopt;
}

}  // namespace carteo
