// QSOs > Edit when the cache file can't be written back: the user is told, the list keeps what the
// dialog changed, and the cache file keeps the list of before, whole.
#include <gtest/gtest.h>

#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "base/memory_profile.h"
#include "dialogs/qso_commands.h"
#include "formats/qso_cache.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFault;

class NoRepaint : public RepaintPort {
 public:
  void RepaintActiveView() override {}
};

class QsoEditFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(QsoEditFault, IsReportedAndKeepsThePreviousCacheFile) {
  TempDir dir;
  MemoryProfile profile;
  auto app = std::make_unique<testing::StateParts>(profile);
  RecordingMessages messages;
  NoRepaint repaint;
  std::string previous;
  testing::ExpectEveryCheckHeld(testing::RunUnderWriteFault(
      GetParam(), dir.path(),
      [&] {
        // The cache file lives in the working directory; this is the child's own.
        if (::chdir(dir.path().c_str()) != 0) return;
        auto saved = std::make_unique<QsoList>();
        for (const char* call : {"W1AW", "K1ABC", "DL1XYZ"})
          saved->Append({call, "", "", "", " ", ""});
        SaveQsoCache(*saved, kCacheFileName);
        previous = ReadFileBytes(kCacheFileName);
      },
      [&]() -> std::string {
        if (previous.size() != 4 + 3 * 120) return "the previous file was not written";
        OnQsoEdit(
            app->qsos, app->settings,
            [&] {
              app->qsos.Append({"N0NEW", "", "", "", " ", ""});
            },
            repaint, messages);
        std::string wrong;
        if (messages.texts != std::vector<std::string>{std::string(kQsoSaveFailed)}) {
          wrong += "the failure was not reported; ";
        }
        if (app->qsos.Count() != 4) wrong += "the list lost the dialog's change; ";
        if (ReadFileBytes(kCacheFileName) != previous) wrong += "the previous file changed; ";
        if (testing::EntriesOf(dir.path()) != std::vector<std::string>{kCacheFileName}) {
          wrong += "a temporary file was left behind; ";
        }
        return wrong;
      }));
}

INSTANTIATE_TEST_SUITE_P(Faults, QsoEditFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace carteo
