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
// `ask` puts a yes/no question to the user, No being the default answer; true for Yes.
using AskYesNo = std::function<bool(const std::string& question)>;

// "Remove all N QSOs from the list?"
std::string ClearQuestion(int count);
// "Remove the N printed QSOs from the list?"
std::string RemovePrintedQuestion(int count);

// QSOs > Edit: an empty list is filled from the cache file, the QSO List dialog runs, then the
// window is redrawn and the whole list written back; a failed write is reported.
void OnQsoEdit(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
               RepaintPort& repaint, MessageSink& messages);
// QSOs > Import: as Edit with the Import dialog; a failed write is silent.
void OnQsoImport(QsoList& list, const Settings& settings, const std::function<void()>& runDialog,
                 RepaintPort& repaint);
// QSOs > Clear: asks before it empties a list that holds QSOs; then the list is emptied, the window
// redrawn and the cache file deleted. False when the user kept the list.
bool OnQsoClear(QsoList& list, const Settings& settings, RepaintPort& repaint,
                MessageSink& messages, const AskYesNo& ask);

// After printing has put the QSOs of `printed` on paper without error: asks whether to take them
// off the list, and on Yes removes them, redraws and writes the list back to the cache file (a
// failed write is reported). True when they were removed.
bool OnQsosPrinted(QsoList& list, const Settings& settings, QsoSpan printed, RepaintPort& repaint,
                   MessageSink& messages, const AskYesNo& ask);
// Takes the printed QSOs off the list and writes the list to the cache file; false, with the
// reason in `error`, when the file could not be written (the list in memory has changed all the
// same).
bool RemovePrintedQsos(QsoList& list, const Settings& settings, QsoSpan printed,
                       std::string* error = nullptr);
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
