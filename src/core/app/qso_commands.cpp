/*
 * Runs the QSO list's menu commands against the app's list and the cache file named by
 * app.cacheFileName. Edit and import fill an empty list from the file, run the dialog, repaint and
 * save. Clear empties the list and deletes the file.
 */
#include "app/qso_commands.h"

#include <string>

#include "qso/qso_cache.h"
#include "util/fixed_text.h"

namespace carteo {

namespace {
std::string CachePath(const CCarteoApp& app) {
  return std::string(TextOf(app.cacheFileName));
}

// The steps Edit and Import share; true when the list was written back.
bool RunListDialog(CCarteoApp& app, const std::function<void()>& runDialog, RepaintPort& repaint) {
  // The file is read before the dialog and written after it, so the dialog's changes reach the
  // file.
  LoadQSOCacheIfEmpty(app.qsos, CachePath(app));
  runDialog();
  repaint.RepaintActiveView();
  return SaveQSOCache(app.qsos, CachePath(app));
}
}  // namespace

void OnQsoEdit(CCarteoApp& app, const std::function<void()>& runDialog, RepaintPort& repaint,
               MessageSink& messages) {
  if (!RunListDialog(app, runDialog, repaint)) messages.Show(kQsoSaveFailed);
}

void OnQsoImport(CCarteoApp& app, const std::function<void()>& runDialog, RepaintPort& repaint) {
  // Import reports no failed save.
  RunListDialog(app, runDialog, repaint);
}

void OnQsoClear(CCarteoApp& app, RepaintPort& repaint, MessageSink& messages) {
  app.qsos.Clear();
  repaint.RepaintActiveView();
  if (!DeleteQSOCache(CachePath(app))) messages.Show(kQsoDeleteFailed);
}

bool OnUpdateQsoClear(CCarteoApp& app, RepaintPort& repaint) {
  if (app.qsos.Count() == 0) {
    LoadQSOCacheIfEmpty(app.qsos, CachePath(app));
    // Repaints only when loading actually brought QSOs in.
    if (app.qsos.Count() > 0) repaint.RepaintActiveView();
  }
  return app.qsos.Count() != 0;
}

}  // namespace carteo
