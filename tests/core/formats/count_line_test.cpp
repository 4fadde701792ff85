#include "formats/count_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carteo {
namespace {

TEST(ShowCount, TheThreeWordings) {
  struct Case {
    CountWording wording;
    int count;
    const char* text;
  };
  const Case cases[] = {
      {CountWording::kInMemory, 0, "0 QSOs in memory."},
      {CountWording::kInMemory, 1000, "1000 QSOs in memory."},
      {CountWording::kInFile, 0, "  0 QSOs in file."},
      {CountWording::kInFile, 7, "  7 QSOs in file."},
      {CountWording::kInFile, 42, " 42 QSOs in file."},
      {CountWording::kInFile, 1000, "1000 QSOs in file."},
      {CountWording::kInMemoryPadded, 7, "  7 QSOs in memory"},
      {CountWording::kInMemoryPadded, 999, "999 QSOs in memory"},
  };
  for (const Case& c : cases) {
    RecordingProgress progress;
    ShowCount(progress, c.wording, c.count);
    ASSERT_EQ(progress.texts.size(), 1u);
    EXPECT_EQ(progress.texts[0], c.text) << c.count;
  }
}

// The count line is shown at every call, also when the count stayed, and follows a changed count.
TEST(CountLine, ShowsEveryCallWithTheCurrentCount) {
  RecordingProgress progress;
  CountLine line(progress, CountWording::kInMemory);
  for (int count : {0, 0, 1, 1, 1, 12, 0}) line.Show(count);
  EXPECT_EQ(progress.texts,
            (std::vector<std::string>{"0 QSOs in memory.", "0 QSOs in memory.", "1 QSOs in memory.",
                                      "1 QSOs in memory.", "1 QSOs in memory.",
                                      "12 QSOs in memory.", "0 QSOs in memory."}));
}

}  // namespace
}  // namespace carteo
