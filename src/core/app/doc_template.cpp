/*
 * Reads fields of the document string and forms the titles of documents and their windows.
 */
#include "app/doc_template.h"

namespace carteo {

std::string_view GetDocString(DocString field) {
  std::string_view rest = kDocString;
  // Skips one line feed per field. Because kDocString starts with "\n", WindowTitle is empty and
  // DocName is "Carteo", and a field past the last gives empty.
  for (int i = 0; i < static_cast<int>(field); ++i) {
    const std::size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) return {};
    rest.remove_prefix(nl + 1);
  }
  return rest.substr(0, rest.find('\n'));
}

std::string DocTemplate::NextUntitledTitle() {
  // The pre-increment makes the first title "Carteo1".
  return std::string(GetDocString(DocString::DocName)) + std::to_string(++untitledCount_);
}

std::string TitleFromPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A path without a slash is its own title, and one ending in '/' gives an empty title.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FrameTitle(std::string_view docTitle, int index, int count) {
  std::string title(docTitle);
  // Appended piece by piece: GCC 12 takes ":" + std::to_string(...) at -O3 for an overlapping copy
  // (-Wrestrict).
  if (count > 1) {
    title += ':';
    title += std::to_string(index + 1);
  }
  return title;
}

}  // namespace carteo
