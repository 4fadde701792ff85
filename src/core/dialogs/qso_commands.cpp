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

void OnQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint,
                MessageSink& messages) {
  list.Clear();
  repaint.RepaintActiveView();
  if (!DeleteQsoCache(CachePath(settings))) messages.Show(kQsoDeleteFailed);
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
