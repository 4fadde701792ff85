/*
 * Turns a dialog filter list into description and pattern entries. NextPart cuts off one
 * '|'-separated part at a time, and ParseFilterList takes two parts per entry and splits the
 * second at each ';'.
 */
#include "formats/file_filter.h"

namespace carteo {

namespace {
// The next '|'-separated part of `rest`, which then starts after it.
std::string_view NextPart(std::string_view& rest) {
  const std::size_t bar = rest.find('|');
  const std::string_view part = rest.substr(0, bar);
  // With no '|' left, rest becomes empty, so the outer loop ends after this part.
  rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  return part;
}
}  // namespace

std::vector<FileFilter> ParseFilterList(std::string_view list) {
  std::vector<FileFilter> filters;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::string_view description = NextPart(rest);
    std::string_view patterns = NextPart(rest);
    // The "||" at the end gives an empty description here, which stops the list.
    if (description.empty() || patterns.empty()) break;
    FileFilter f{std::string(description), {}};
    while (!patterns.empty()) {
      const std::size_t semi = patterns.find(';');
      // Empty patterns are skipped: "*.adi;;*.txt;" yields "*.adi" and "*.txt" only.
      if (semi != 0) f.patterns.emplace_back(patterns.substr(0, semi));
      patterns = semi == std::string_view::npos ? std::string_view() : patterns.substr(semi + 1);
    }
    filters.push_back(std::move(f));
  }
  return filters;
}

}  // namespace carteo
