#pragma once
// Runs one import over arbitrary bytes as the Import dialog runs it once the file is open: the
// options (ADIF), the remembered folder, the importer, closing the file and the trailing-duplicate
// check. The file is the whole input; its last byte also picks the options and whether the list
// starts nearly full, so the fixtures serve as seed corpus as they are. Aborts when the list breaks
// its rules or more than one message is shown.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/carteo_app.h"
#include "app/memory_profile.h"
#include "import/import_flow.h"
#include "list_checks.h"
#include "util/byte_stream.h"

namespace carteo::fuzzing {

class BytesImportPort : public ImportPort {
 public:
  BytesImportPort(std::string_view bytes, ImportOptions options)
      : bytes_(bytes), options_(options) {}

  ImportOptions RunOptionsDialog(const ImportOptions&) override { return options_; }
  std::optional<ChosenFile> ChooseFile(const FileRequest&) override {
    return ChosenFile{"/logs/file.txt", "file.txt"};
  }
  std::unique_ptr<ByteReader> OpenFile(const ChosenFile&) override {
    return std::make_unique<MemoryReader>(bytes_);
  }
  void SaveSettings() override { ++settingsSaved; }
  void SetText(std::string_view) override {}
  void Show(std::string_view) override { ++messages; }

  int settingsSaved = 0;
  int messages = 0;

 private:
  std::string_view bytes_;
  ImportOptions options_;
};

inline int RunImportOver(ImportFormat format, const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::uint8_t knobs = size > 0 ? data[size - 1] : 0;
  ImportOptions options = ImportOptions::AdifInitial();
  options.ClickSent((knobs & 3) == 0 ? kSentN : (knobs & 3) == 1 ? kSentP : kSentAny);
  options.m_dateOn = (knobs & 4) != 0;
  options.m_year = 2002;
  options.m_month = 3;
  options.m_day = 15;
  options.m_rangeOn = (knobs & 8) != 0;
  options.m_rangeFrom = 2;
  options.m_rangeTo = 4;

  MemoryProfile profile;
  auto app = std::make_unique<CCarteoApp>(profile);
  // Some runs start near the capacity, so the limits are reached; the records differ, so the
  // trailing-duplicate check can only take one that the import added.
  constexpr int kPrefilled = QSOList::kCapacity - 5;
  const int prefilled = (knobs & 0x80) ? kPrefilled : 0;
  for (int i = 0; i < prefilled; ++i) {
    const std::string call = "P" + std::to_string(i);
    app->qsos.Append({call, "", "", "", "", ""});
  }

  BytesImportPort port(bytes, options);
  const ImportOutcome outcome = RunImport(format, *app, port);

  CheckList(app->qsos);
  if (app->qsos.count < prefilled) std::abort();
  if (port.messages > 1 || (outcome == ImportOutcome::kFailed) != (port.messages == 1)) {
    std::abort();
  }
  if (port.settingsSaved > 1) std::abort();
  return 0;
}

}  // namespace carteo::fuzzing
