// A set of files written all or none: the previous set stays whole when any file of the new one
// can't be written, and no temporary file is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

const std::vector<std::string> kPages = {"page-1.png", "page-2.png", "page-3.png"};

std::vector<std::string> Contents(const TempDir& dir) {
  std::vector<std::string> contents;
  for (const std::string& page : kPages) contents.push_back(ReadFileBytes(dir.Path(page)));
  return contents;
}

std::vector<std::string> SortedEntries(const TempDir& dir) {
  std::vector<std::string> names = testing::EntriesOf(dir.path());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileSet, ReplacesEveryFileOnCommitAndNoneWithout) {
  TempDir dir;
  for (const std::string& page : kPages) dir.Write(page, "old " + page);
  const std::vector<std::string> previous = Contents(dir);
  {
    AtomicFileSet set;
    for (const std::string& page : kPages) ASSERT_TRUE(set.Add(dir.Path(page), "new " + page));
    EXPECT_EQ(Contents(dir), previous) << "nothing is replaced before Commit";
  }
  EXPECT_EQ(Contents(dir), previous) << "a set ended without Commit replaces nothing";
  EXPECT_EQ(SortedEntries(dir), kPages);

  AtomicFileSet set;
  for (const std::string& page : kPages) ASSERT_TRUE(set.Add(dir.Path(page), "new " + page));
  ASSERT_TRUE(set.Commit());
  for (const std::string& page : kPages) EXPECT_EQ(ReadFileBytes(dir.Path(page)), "new " + page);
  EXPECT_EQ(SortedEntries(dir), kPages);
}

// The system's own words for each way the write fails.
const char* ReasonOf(testing::WriteFaultKind kind) {
  switch (kind) {
    case testing::WriteFaultKind::kReadOnlyFolder:
    case testing::WriteFaultKind::kReadOnlyFile:
      return "Permission denied";
    case testing::WriteFaultKind::kFileSizeLimit:
      return "File too large";
    case testing::WriteFaultKind::kFullFileSystem:
      return "No space left on device";
  }
  return "";
}

class FileSetFault : public ::testing::TestWithParam<testing::WriteFault> {};

TEST_P(FileSetFault, KeepsThePreviousSetWholeAndSaysWhy) {
  TempDir dir;
  std::vector<std::string> previous;
  testing::ExpectEveryCheckHeld(testing::RunUnderWriteFault(
      GetParam(), dir.path(),
      [&] {
        for (const std::string& page : kPages) dir.Write(page, "old " + page);
        previous = Contents(dir);
      },
      [&]() -> std::string {
        AtomicFileSet set;
        std::string error;
        // Pages longer than the room left, so that one of them fails part way.
        bool added = true;
        for (const std::string& page : kPages) {
          if (!(added = set.Add(dir.Path(page), std::string(200, 'n'), &error))) break;
        }
        if (added && set.Commit(&error)) return "the set reported success";
        std::string wrong;
        if (error != ReasonOf(GetParam().kind)) wrong += "the reason was \"" + error + "\"; ";
        if (set.failedPath().empty()) wrong += "no file named; ";
        if (Contents(dir) != previous) wrong += "the previous set changed; ";
        if (SortedEntries(dir) != kPages) wrong += "a temporary file was left behind; ";
        return wrong;
      }));
}

INSTANTIATE_TEST_SUITE_P(Faults, FileSetFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace carteo
