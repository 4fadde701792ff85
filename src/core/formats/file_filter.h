#pragma once
// The file type lists of the import file dialogs: description and pattern pairs separated by '|'
// and ended by "||", several patterns in one entry separated by ';', the first entry selected.

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};

// The entries of `list` in order. A description without patterns (or a list without its "||")
// ends the list there.
std::vector<FileFilter> ParseFilterList(std::string_view list);

}  // namespace carteo
