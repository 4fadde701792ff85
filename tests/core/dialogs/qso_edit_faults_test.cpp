// QSOs > Edit when the list can't be written back: the user is told why, the list shown stays the
// stored one, and the cache file keeps the list of before, whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/memory_profile.h"
#include "dialogs/qso_commands.h"
#include "dialogs/qso_list_form.h"
#include "store/qso_store.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFault;

class NoTable : public QsoRowTable {
 public:
  void DeleteAllRows() override {}
  void InsertRow(int, const QsoRecord&) override {}
  void SetRow(int, const QsoRecord&) override {}
  void SetFieldColumns(std::span<const QsoField>) override {}
  int SelectedCount() override { return 0; }
  bool IsSelected(int) override { return false; }
};

// Types a new QSO into the Edit QSO dialog and presses OK.
class TypesN0New : public EditQsoDialogPort {
 public:
  bool DoModal(EditQsoForm& dlg) override {
    dlg.m_call = "N0NEW";
    return true;
  }
};

class QsoEditFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(QsoEditFault, IsReportedAndKeepsThePreviousList) {
  TempDir dir;
  MemoryProfile profile;
  auto app = std::make_unique<testing::StateParts>(profile);
  const std::string cache = dir.Path(kCacheFileName);
  RecordingMessages messages;
  NoTable table;
  TypesN0New editor;
  std::string previous;
  testing::ExpectEveryCheckHeld(testing::RunUnderWriteFault(
      GetParam(), dir.path(),
      [&] {
        auto saved = std::make_unique<QsoList>();
        QsoStore store(*saved, cache);
        store.Change([](QsoList& list) {
          for (const char* call : {"W1AW", "K1ABC", "DL1XYZ"})
            list.Append({call, "", "", "", " ", ""});
        });
        previous = ReadFileBytes(cache);
      },
      [&]() -> std::string {
        if (previous.size() != 4 + 3 * 120) return "the previous file was not written";
        QsoStore store(app->qsos, cache);
        QsoListForm form(store, app->qsoStyle, app->settings.customColors, table, messages, editor,
                         [](const std::string&) { return true; });
        OnQsoEdit(store, [&] {
          form.OnInitDialog();
          form.OnAdd();
        });
        std::string wrong;
        if (messages.texts.size() != 1 ||
            !messages.texts[0].starts_with(std::string(kQsoSaveFailed) + "\nCan't write ")) {
          wrong += "the failure was not reported with its reason; ";
        }
        if (app->qsos.Count() != 3) wrong += "the list shown is not the stored one; ";
        if (ReadFileBytes(cache) != previous) wrong += "the previous file changed; ";
        const std::vector<std::string> known = {kCacheFileName, "CarteoQSOs.sqlite",
                                                "CarteoQSOs.sqlite-wal", "CarteoQSOs.sqlite-shm"};
        for (const std::string& name : testing::EntriesOf(dir.path())) {
          if (std::find(known.begin(), known.end(), name) == known.end()) {
            wrong += "a temporary file was left behind: " + name + "; ";
          }
        }
        return wrong;
      }));
}

INSTANTIATE_TEST_SUITE_P(Faults, QsoEditFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace carteo
