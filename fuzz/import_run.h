#pragma once
// Runs one import over arbitrary bytes as the Import dialog runs it once the file is open: the
// options (ADIF), the remembered folder, the importer, closing the file and the trailing-duplicate
// check. The file is the whole input; its last byte also picks the options and whether the list
// starts nearly full, so the fixtures serve as they are. Aborts when the list breaks
// its rules, more than one message is shown, or the import gives anything else when the file's
// bytes arrive in small pieces.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_stream.h"
#include "base/memory_profile.h"
#include "dialogs/import_flow.h"
#include "list_checks.h"
#include "model/qso_key_set.h"
#include "model/settings.h"
#include "process_folder.h"
#include "store/qso_store.h"

namespace carteo::fuzzing {

// Hands out the bytes in pieces of 1 to 7, so lines cross the text source's reads everywhere.
class PieceReader : public ByteReader {
 public:
  explicit PieceReader(std::string_view data) : data_(data) {}
  std::size_t Read(void* dst, std::size_t n) override {
    std::size_t k = 1 + (pos_ + data_.size()) % 7;
    if (k > n) k = n;
    if (k > data_.size() - pos_) k = data_.size() - pos_;
    if (k > 0) std::memcpy(dst, data_.data() + pos_, k);
    pos_ += k;
    return k;
  }
  bool Failed() const override { return false; }
  // The importer reads a stored record's fields again from its offset, as from a file.
  std::unique_ptr<ByteReader> OpenAt(std::uint64_t offset) const override {
    return std::unique_ptr<ByteReader>(new PieceReader(data_, offset));
  }

 private:
  PieceReader(std::string_view data, std::uint64_t offset)
      : data_(data), pos_(offset < data.size() ? offset : data.size()) {}

  std::string_view data_;
  std::size_t pos_ = 0;
};

class BytesImportPort : public ImportPort {
 public:
  BytesImportPort(std::string_view bytes, ImportOptions options, bool inPieces)
      : bytes_(bytes), options_(options), inPieces_(inPieces) {}

  ImportOptions RunOptionsDialog(const ImportOptions&) override { return options_; }
  std::optional<ChosenFile> ChooseFile(const FileRequest&) override {
    return ChosenFile{"/logs/file.txt", "file.txt"};
  }
  std::unique_ptr<ByteReader> OpenFile(const ChosenFile&) override {
    if (inPieces_) return std::make_unique<PieceReader>(bytes_);
    return std::make_unique<MemoryReader>(bytes_);
  }
  void SaveSettings() override { ++settingsSaved; }
  void SetText(std::string_view) override {}
  void AddLine(std::string_view) override {}
  void Show(std::string_view text) override { messages.emplace_back(text); }

  int settingsSaved = 0;
  std::vector<std::string> messages;

 private:
  std::string_view bytes_;
  ImportOptions options_;
  bool inPieces_;
};

struct ImportResult {
  MemoryProfile profile;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<QsoList> qsos = std::make_unique<QsoList>();
  ImportOutcome outcome = ImportOutcome::kCancelled;
  std::vector<std::string> messages;
};

// The options that the input's last byte picks.
inline ImportOptions OptionsOf(std::uint8_t knobs) {
  ImportOptions options = ImportOptions::AdifInitial();
  options.ClickSent((knobs & 3) == 0   ? ImportOptionsField::kSentN
                    : (knobs & 3) == 1 ? ImportOptionsField::kSentP
                                       : ImportOptionsField::kSentAny);
  options.m_dateOn = (knobs & 4) != 0;
  options.m_year = 2002;
  options.m_month = 3;
  options.m_day = 15;
  options.m_rangeOn = (knobs & 8) != 0;
  options.m_rangeFrom = 2;
  options.m_rangeTo = 4;
  return options;
}

// Some runs start near the capacity, so the limits are reached; the records differ, so the
// trailing-duplicate check can only take one that the import added. The number of records put in.
inline int PrefillList(QsoList& list, std::uint8_t knobs) {
  constexpr int kPrefilled = QsoList::kCapacity - 5;
  const int prefilled = (knobs & 0x80) ? kPrefilled : 0;
  list.Clear();
  for (int i = 0; i < prefilled; ++i) list.Append({"P" + std::to_string(i), "", "", "", "", ""});
  return prefilled;
}

// The same, as the list of `store`.
inline int Prefill(QsoStore& store, std::uint8_t knobs) {
  int prefilled = 0;
  const StoreResult filled = store.Change(
      [&](QsoList& list) { prefilled = PrefillList(list, knobs); }, CacheMirror::kDelete);
  if (!filled.ok) std::abort();
  return prefilled;
}

// A folder of this process for each of the two imports of an input.
inline std::string StoreCachePath(bool inPieces) {
  static const ProcessFolder pieces("carteo-fuzz-import-", "-p");
  static const ProcessFolder whole("carteo-fuzz-import-", "-w");
  return (inPieces ? pieces : whole).PathOf(kCacheFileName);
}

inline std::unique_ptr<ImportResult> ImportOver(ImportFormat format, std::string_view bytes,
                                                std::uint8_t knobs, bool inPieces) {
  auto result = std::make_unique<ImportResult>();
  result->settings = std::make_unique<Settings>(result->profile);
  QsoStore store(*result->qsos, StoreCachePath(inPieces));
  const int prefilled = Prefill(store, knobs);

  BytesImportPort port(bytes, OptionsOf(knobs), inPieces);
  result->outcome = RunImport(format, *result->settings, store, port);
  result->messages = port.messages;

  const QsoList& list = *result->qsos;
  CheckList(list);
  if (list.count < prefilled) std::abort();
  // The prefilled records are distinct contacts, and an import adds none that the list holds.
  QsoKeySet contacts;
  for (int i = 0; i < list.count; ++i) {
    if (!contacts.Insert(list.records[i])) std::abort();
  }
  if (port.messages.size() > 1 ||
      (result->outcome == ImportOutcome::kFailed) != (port.messages.size() == 1)) {
    std::abort();
  }
  if (port.settingsSaved > 1) std::abort();
  return result;
}

inline int RunImportOver(ImportFormat format, const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::uint8_t knobs = size > 0 ? data[size - 1] : 0;
  const auto whole = ImportOver(format, bytes, knobs, false);
  const auto pieces = ImportOver(format, bytes, knobs, true);
  const QsoList& a = *whole->qsos;
  const QsoList& b = *pieces->qsos;
  if (!(a == b) || whole->messages != pieces->messages) {
    std::abort();
  }
  return 0;
}

}  // namespace carteo::fuzzing
