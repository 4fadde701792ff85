#include "formats/importer.h"

#include <gtest/gtest.h>

#include <string>

namespace carteo {
namespace {

// Batch runs print these texts and scripts read them, so each is pinned byte for byte.
TEST(ImportErrorMessage, EveryErrorHasItsText) {
  struct Case {
    ImportError error;
    std::string text;
  };
  const Case cases[] = {
      {ImportError::kNone, ""},
      {ImportError::kAdifHeaderUnended, "Invalid ADIF file (1)"},
      {ImportError::kAdifValueCut, "Bad or corrupted ADI file (2)"},
      {ImportError::kNotYPLogLabels, "File is not a YPLog label file."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImportErrorMessage(c.error), c.text) << static_cast<int>(c.error);
  }
}

}  // namespace
}  // namespace carteo
