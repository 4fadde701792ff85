#include "dialogs/import_flow.h"

#include "base/fixed_text.h"
#include "formats/adif_importer.h"
#include "formats/importer.h"
#include "formats/logeqf_importer.h"
#include "formats/text_source.h"
#include "formats/tr_importer.h"
#include "formats/yplog_importer.h"

namespace carteo {

namespace {

constexpr const char* kAdifFilter =
    "ADIF Files (*.adi,*.adif,*.adf)|*.adi;*.adif;*.adf|All Files (*.*)|*.*||";
constexpr const char* kTextFilter =
    "Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv|All files (*.*)|*.*||";
constexpr const char* kLogEqfFilter = "Log-EQF Log Files (*.log)|*.log|All Files (*.*)|*.*||";

// An importer for one run, made before the file is chosen.
using MakeImporter = std::unique_ptr<Importer> (*)(ImportPort& port);

template <typename FormatImporter>
std::unique_ptr<Importer> Make(ImportPort&) {
  return std::make_unique<FormatImporter>();
}

// The options dialog's Cancel does not stop the import.
std::unique_ptr<Importer> MakeAdif(ImportPort& port) {
  return std::make_unique<AdifImporter>(
      port.RunOptionsDialog(ImportOptions::AdifInitial()).MakeFilter());
}

struct FormatTraits {
  MakeImporter makeImporter;
  const char* filterList;
  const char* defaultExtension;
  FixedText<256> Settings::*directory;
  bool duplicateCheck;
  CountWording duplicateWording;
};

// Indexed by ImportFormat.
constexpr FormatTraits kTraits[] = {
    {MakeAdif, kAdifFilter, "adi", &Settings::DirectoryADI, true, CountWording::kInMemoryPadded},
    {Make<YPLogLabelImporter>, kTextFilter, "txt", &Settings::DirectoryYPLog, true,
     CountWording::kInFile},
    {Make<TRLabelImporter>, kTextFilter, "txt", &Settings::DirectoryTR, false,
     CountWording::kInMemory},
    {Make<LogEqfImporter>, kLogEqfFilter, "log", &Settings::DirectoryEQF, true,
     CountWording::kInMemoryPadded},
};

bool SameTexts(const QsoRecord& a, const QsoRecord& b) {
  return TextOf(a.call) == TextOf(b.call) && TextOf(a.date) == TextOf(b.date) &&
         TextOf(a.time) == TextOf(b.time) && TextOf(a.freqMode) == TextOf(b.freqMode) &&
         TextOf(a.power) == TextOf(b.power) && TextOf(a.report) == TextOf(b.report);
}

}  // namespace

bool RememberDirectory(FixedText<256>& setting, const ChosenFile& file) {
  // The path is cut in front of the separator before the title: a file in a root folder gives the
  // drive alone (D:) or, on a path beginning with the separator, nothing.
  const std::size_t cut =
      file.path.size() > file.title.size() ? file.path.size() - file.title.size() - 1 : 0;
  if (cut > sizeof setting - 1) return false;
  setting = std::string_view(file.path).substr(0, cut);
  return true;
}

void DropTrailingDuplicate(QsoList& list, ProgressSink& progress, CountWording wording) {
  const int n = list.Count();
  if (n < 2 || !SameTexts(*list.At(n - 2), *list.At(n - 1))) return;
  list.RemoveAt(n - 1);
  ShowCount(progress, wording, list.Count());
}

std::string SkippedLine(int skipped) {
  return std::to_string(skipped) + " QSOs already in the list were skipped.";
}

std::string PrintedSkippedLine(int skipped) {
  return std::to_string(skipped) + " QSOs already printed were skipped.";
}

std::string FilteredLine(int filtered) {
  return std::to_string(filtered) + " records were left out by the filter.";
}

ImportOutcome RunImport(ImportFormat format, Settings& settings, QsoStore& store,
                        ImportPort& port) {
  const FormatTraits& traits = kTraits[static_cast<int>(format)];
  FixedText<256>& directory = settings.*traits.directory;
  const std::unique_ptr<Importer> importer = traits.makeImporter(port);

  const std::optional<ChosenFile> chosen =
      port.ChooseFile({traits.filterList, traits.defaultExtension, directory.view()});
  if (!chosen) return ImportOutcome::kCancelled;
  port.SetText(chosen->path);

  std::unique_ptr<ByteReader> file = port.OpenFile(*chosen);
  if (!file) return ImportOutcome::kNotOpened;

  ImportReport report;
  StoreResult saved;
  {
    ImportTextSource source(*file);
    // The folder is remembered, and all settings saved, as soon as the importer has recognized the
    // file, even if the import then fails; a refused file leaves the folder as it was.
    report.error = importer->Recognize(source);
    if (report.error == ImportError::kNone) {
      RememberDirectory(directory, *chosen);
      port.SaveSettings();
      QsoKeySet printed;
      if (!port.IncludePrinted()) {
        printed = store.PrintedKeys();
        importer->SkipPrinted(&printed);
      }
      // The list as it is now, whatever other programs added since it was shown.
      saved = store.Change([&](QsoList& list) {
        report = importer->Read(source, list, port);
        if (report.error == ImportError::kNone && traits.duplicateCheck) {
          DropTrailingDuplicate(list, port, traits.duplicateWording);
        }
      });
    }
    // Right after the count lines of the records read before the failure, with the file still open.
    if (report.error != ImportError::kNone) port.Show(ImportErrorMessage(report.error));
  }
  file.reset();  // closed on every way the importer ended
  if (!saved.ok) {
    port.Show(saved.error);
    return ImportOutcome::kNotSaved;
  }

  // Also after a failure: the QSOs read before it were stored or skipped all the same.
  if (report.filtered > 0) port.AddLine(FilteredLine(report.filtered));
  if (report.skipped > 0) port.AddLine(SkippedLine(report.skipped));
  if (report.printedSkipped > 0) port.AddLine(PrintedSkippedLine(report.printedSkipped));
  return report.error == ImportError::kNone ? ImportOutcome::kCompleted : ImportOutcome::kFailed;
}

}  // namespace carteo
