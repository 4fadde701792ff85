/*
 * Checks that ParseFilterList turns a '|'-separated list of description and pattern parts into
 * FileFilter entries, with ';' separating the patterns of one entry.
 */
#include "formats/file_filter.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

using Patterns = std::vector<std::string>;

TEST(FileFilterTest, ReadsTheImportDialogsLists) {
  // The last four cases show where parsing stops: a description with no pattern part is dropped.
  // An empty pattern part ends the list, so 'Empty||Rest|*.r||' gives nothing even though a whole
  // entry follows it.
  const struct {
    const char* list;
    std::vector<FileFilter> expected;
  } cases[] = {
      {"ADIF Files (*.adi,*.adf)|*.adi;*.adf|All Files (*.*)|*.*||",
       {{"ADIF Files (*.adi,*.adf)", {"*.adi", "*.adf"}}, {"All Files (*.*)", {"*.*"}}}},
      {"Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv|All files (*.*)|*.*||",
       {{"Text Files (*.txt)", {"*.txt"}},
        {"CSV Files (*.csv)", {"*.csv"}},
        {"All files (*.*)", {"*.*"}}}},
      {"Log-EQF Log Files (*.log)|*.log|All Files (*.*)|*.*||",
       {{"Log-EQF Log Files (*.log)", {"*.log"}}, {"All Files (*.*)", {"*.*"}}}},
      // Lists that are cut short end with their last whole entry.
      {"Only|*.x", {{"Only", {"*.x"}}}},
      {"Only|*.x|Dangling", {{"Only", {"*.x"}}}},
      {"Empty||Rest|*.r||", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const std::vector<FileFilter> got = ParseFilterList(c.list);
    // ASSERT rather than EXPECT: on a size mismatch the test returns before the loop below reads
    // past the end of either vector.
    ASSERT_EQ(got.size(), c.expected.size()) << c.list;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, c.expected[i].description) << c.list;
      EXPECT_EQ(got[i].patterns, c.expected[i].patterns) << c.list;
    }
  }
}

}  // namespace
}  // namespace carteo
