#include "dialogs/qso_commands.h"

#include <string>

#include "base/fixed_text.h"
#include "formats/qso_cache.h"

namespace carteo {

namespace {
std::string CachePath(const Settings& settings) {
  return std::string(settings.cacheFileName.view());
}

// The steps Edit and Import share; true when the list was written back.
bool RunListDialog(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
                   RepaintPort& repaint) {
  LoadQsoCacheIfEmpty(list, CachePath(settings));
  runDialog();
  repaint.RepaintActiveView();
  return SaveQsoCache(list, CachePath(settings));
}

// The commands that only read the list find it in the cache file while it is empty.
void LoadForReading(QsoList& list, const Settings& settings, RepaintPort& repaint) {
  if (list.Count() != 0) return;
  LoadQsoCacheIfEmpty(list, CachePath(settings));
  if (list.Count() > 0) repaint.RepaintActiveView();
}
}  // namespace

void OnQsoEdit(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
               RepaintPort& repaint, MessageSink& messages) {
  if (!RunListDialog(list, settings, runDialog, repaint)) messages.Show(kQsoSaveFailed);
}

void OnQsoImport(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
                 RepaintPort& repaint) {
  RunListDialog(list, settings, runDialog, repaint);
}

std::string ClearQuestion(int count) {
  return "Remove all " + std::to_string(count) + " QSOs from the list?";
}

std::string RemovePrintedQuestion(int count) {
  return "Remove the " + std::to_string(count) + " printed QSOs from the list?";
}

bool OnQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint,
                MessageSink& messages, const AskYesNo& ask) {
  // An empty list has nothing to lose; clearing it still takes a stale cache file away.
  if (list.Count() > 0 && !ask(ClearQuestion(list.Count()))) return false;
  list.Clear();
  repaint.RepaintActiveView();
  if (!DeleteQsoCache(CachePath(settings))) messages.Show(kQsoDeleteFailed);
  return true;
}

bool OnQsosPrinted(QsoList& list, const Settings& settings, QsoSpan printed, RepaintPort& repaint,
                   MessageSink& messages, const AskYesNo& ask) {
  if (printed.count <= 0 || !ask(RemovePrintedQuestion(printed.count))) return false;
  const bool saved = RemovePrintedQsos(list, settings, printed);
  repaint.RepaintActiveView();
  if (!saved) messages.Show(kQsoSaveFailed);
  return true;
}

bool RemovePrintedQsos(QsoList& list, const Settings& settings, QsoSpan printed,
                       std::string* error) {
  list.RemoveSpan(printed);
  return SaveQsoCache(list, CachePath(settings), error);
}

bool OnUpdateQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint) {
  LoadForReading(list, settings, repaint);
  return list.Count() != 0;
}

AdifExportOutcome OnQsoExportAdif(QsoList& list, const Settings& settings, RepaintPort& repaint,
                                  const std::function<std::optional<std::string>()>& chooseFile,
                                  const std::function<AdifExportOptions()>& options,
                                  std::string* error) {
  LoadForReading(list, settings, repaint);
  const std::optional<std::string> path = chooseFile();
  if (!path) return AdifExportOutcome::kCancelled;
  return ExportAdif(list, options(), *path, error) ? AdifExportOutcome::kWritten
                                                   : AdifExportOutcome::kFailed;
}

}  // namespace carteo
