#pragma once
// Joins PDF files into one whose pages are theirs in order: several writers that each drew a run of
// a document's pages give one file. Only the plain shape of a PDF 1.4 writer is read: a classic
// cross-reference table and trailer, objects of generation 0 at the offsets the table gives, and
// one page tree whose kids are pages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace carteo {

// One PDF whose pages are the pages of `parts`, in order. The first part's objects keep their
// numbers, and its document information, catalog and page tree are the joined file's; the other
// parts' objects follow, renumbered past the first's, without their catalog, information and page
// tree, and with font subset tags of their own. A stream's data is copied as it is. None when a
// part is not of the shape read here (cross-reference streams, object streams, other generations,
// incremental updates, nested page trees) or does not hold together.
std::optional<std::string> JoinPdfs(const std::vector<std::string_view>& parts);

}  // namespace carteo
