#pragma once
// One import, from the format's button to the last count line: options (ADIF), file choice,
// remembered folder, the importer, closing the file, the trailing-duplicate check and the lines
// that count the records left out by the filter and the QSOs left out as already in the list or
// already printed. The reading and the
// check are one change of the QSO store. The dialog
// side is a port, so the flow runs in tests and batch runs without a window.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_stream.h"
#include "base/message_sink.h"
#include "formats/count_line.h"
#include "formats/import_options.h"
#include "model/qso_list.h"
#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

enum class ImportFormat { kAdif, kYPLogLabel, kTRLabel, kLogEqf };

// What the file chooser is asked for.
struct FileRequest {
  std::string_view filterList;  // "Description|patterns|...||"
  std::string_view defaultExtension;
  std::string_view initialDirectory;  // empty: wherever the chooser likes
};

// The chosen file: its full path and its title (name and extension, the path's last part).
struct ChosenFile {
  std::string path;
  std::string title;
};

// The dialog side: it is the count area (SetText, AddLine) and the message box (Show).
class ImportPort : public ProgressSink, public MessageSink {
 public:
  // Shows one more line under the count line, until the next SetText replaces them both.
  virtual void AddLine(std::string_view text) = 0;
  // Shows the Import Options dialog modally with `initial` and returns the values it ends with: on
  // Cancel those passed in, but for the QSL-sent choice as last clicked (ImportOptions).
  virtual ImportOptions RunOptionsDialog(const ImportOptions& initial) = 0;
  // Lets the user choose an existing file; nothing when cancelled.
  virtual std::optional<ChosenFile> ChooseFile(const FileRequest& request) = 0;
  // Opens the chosen file for reading; nothing when it can't be opened. Destroying the reader
  // closes the file.
  virtual std::unique_ptr<ByteReader> OpenFile(const ChosenFile& file) = 0;
  // Writes every persisted setting at once (Settings::SaveSettings).
  virtual void SaveSettings() = 0;
  // Whether QSOs that were put on paper before are taken again (carteo --import --reprint).
  virtual bool IncludePrinted() const { return false; }
};

enum class ImportOutcome {
  kCancelled,  // no file chosen; nothing changed
  kNotOpened,  // the file could not be opened; no message was shown
  kCompleted,
  kFailed,    // the importer failed and its message was shown
  kNotSaved,  // the store could not be written: nothing was taken, and the reason was shown
};

ImportOutcome RunImport(ImportFormat format, Settings& settings, QsoStore& store, ImportPort& port);

// "N QSOs already in the list were skipped.", the line under the count line after an import that
// left out N ≥ 1 QSOs as contacts the list already held.
std::string SkippedLine(int skipped);
// "N QSOs already printed were skipped."
std::string PrintedSkippedLine(int skipped);
// "N records were left out by the filter.", for the records of an ADIF import that the Import
// Options' QSL-sent, date or range test did not take.
std::string FilteredLine(int filtered);

// Sets a remembered folder from the chosen file: the path less its title and the separator before
// it. A folder part longer than the setting holds (255 characters) is not remembered: the setting
// keeps its old text and the result is false.
bool RememberDirectory(FixedText<256>& setting, const ChosenFile& file);

// When the list's last two records hold the same six texts, removes the last one and shows the new
// count in `wording`. Runs once; the records may come from before this import.
void DropTrailingDuplicate(QsoList& list, ProgressSink& progress, CountWording wording);

}  // namespace carteo
