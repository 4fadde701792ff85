#pragma once
// The QSOs menu's commands, which belong to the main window rather than a document: they keep the
// QSO list and its cache file in step around the QSO List and Import dialogs.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "base/repaint_port.h"
#include "formats/adif_writer.h"
#include "model/qso_list.h"
#include "model/settings.h"

namespace carteo {

inline constexpr std::string_view kQsoSaveFailed = "Warning, unable to save QSO information.";
inline constexpr std::string_view kQsoDeleteFailed = "Warning, unable to delete QSO cache.";

// `runDialog` shows the dialog modally and returns when it is closed.

// QSOs > Edit: an empty list is filled from the cache file, the QSO List dialog runs, then the
// window is redrawn and the whole list written back; a failed write is reported.
void OnQsoEdit(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
               RepaintPort& repaint, MessageSink& messages);
// QSOs > Import: as Edit with the Import dialog; a failed write is silent.
void OnQsoImport(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
                 RepaintPort& repaint);
// QSOs > Clear: empties the list without asking, redraws and deletes the cache file.
void OnQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint,
                MessageSink& messages);
// Whether Clear is enabled, checked as the QSOs menu opens: an empty list is filled from the cache
// file first (redrawing when that brought QSOs), so opening the menu is enough to load the list.
bool OnUpdateQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint);

enum class AdifExportOutcome { kWritten, kCancelled, kFailed };

// QSOs > Export as ADIF: an empty list is filled from the cache file first (redrawing when that
// brought QSOs), `chooseFile` asks where to write (nothing: the user cancelled), and the list is
// written there as an ADIF file of QSOs marked as sent, with the options that `options` gives at
// that moment. kFailed leaves the reason in `error`.
AdifExportOutcome OnQsoExportAdif(QsoList& list, const Settings& settings, RepaintPort& repaint,
                                  const std::function<std::optional<std::string>()>& chooseFile,
                                  const std::function<AdifExportOptions()>& options,
                                  std::string* error);

}  // namespace carteo
