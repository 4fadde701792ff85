/*
 * Maps each import failure to its message box text through a table that a compile-time check keeps
 * aligned with ImportError, and gives importers a default first look at the file.
 */
#include "formats/importer.h"

#include <cstddef>
#include <iterator>

namespace carteo {

namespace {

struct ErrorText {
  ImportError error;
  std::string_view text;
};

// In the order of ImportError, one row for each value, the last one included.
constexpr ErrorText kErrorTexts[] = {
    {ImportError::kNone, ""},
    {ImportError::kAdifHeaderUnended, "Invalid ADIF file (1)"},
    {ImportError::kAdifValueCut, "Bad or corrupted ADI file (2)"},
    {ImportError::kNotYPLogLabels, "File is not a YPLog label file."},
};

// True when the table has one row for each value up to kNotYPLogLabels and row i names value i, so
// that ImportErrorMessage can index the table by the value.
constexpr bool InEnumOrder() {
  if (std::size(kErrorTexts) != static_cast<std::size_t>(ImportError::kNotYPLogLabels) + 1) {
    return false;
  }
  for (std::size_t i = 0; i < std::size(kErrorTexts); ++i) {
    if (static_cast<std::size_t>(kErrorTexts[i].error) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "kErrorTexts[e] is the row of e, for every e");

}  // namespace

std::string_view ImportErrorMessage(ImportError error) {
  return kErrorTexts[static_cast<std::size_t>(error)].text;
}

// Reads nothing and accepts every file.
ImportError Importer::Recognize(ImportTextSource&) {
  return ImportError::kNone;
}

}  // namespace carteo
