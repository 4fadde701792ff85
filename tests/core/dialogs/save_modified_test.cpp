#include "dialogs/save_modified.h"

#include <gtest/gtest.h>

#include "base/memory_profile.h"

namespace carteo {
namespace {

TEST(SaveModified, Answers) {
  struct Case {
    const char* name;
    bool modified;
    SaveAnswer answer;
    bool saveResult;
    bool mayClose;
    int asked;
    int saved;
  } cases[] = {
      {"unmodified closes without a question", false, SaveAnswer::Cancel, false, true, 0, 0},
      {"Yes saves and closes", true, SaveAnswer::Yes, true, true, 1, 1},
      {"Yes with a failed save stays open", true, SaveAnswer::Yes, false, false, 1, 1},
      {"No closes without saving", true, SaveAnswer::No, true, true, 1, 0},
      {"Cancel stays open", true, SaveAnswer::Cancel, true, false, 1, 0},
  };
  MemoryProfile profile;
  Settings settings(profile);
  RecordingMessages messages;
  for (const Case& c : cases) {
    CardDocument doc(settings, messages);
    doc.SetModifiedFlag(c.modified);
    int asked = 0, saved = 0;
    std::string question;
    const bool result = SaveModified(
        doc, "Carteo1",
        [&](const std::string& q) {
          ++asked;
          question = q;
          return c.answer;
        },
        [&] {
          ++saved;
          return c.saveResult;
        });
    EXPECT_EQ(result, c.mayClose) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(saved, c.saved) << c.name;
    if (asked) {
      EXPECT_EQ(question, "Save changes to Carteo1?") << c.name;
    }
  }
}

}  // namespace
}  // namespace carteo
