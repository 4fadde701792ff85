/*
 * Checks ShowCount, which sends one text to the progress for a count in one of three wordings. The
 * in-file form pads the number to three places and ends with a period, the padded in-memory form
 * pads without a period, and the plain form does neither; 1000 is wider than the padding and is
 * shown whole.
 */
#include "import/count_line.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace carteo
