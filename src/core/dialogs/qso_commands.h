#pragma once
// The QSOs menu's commands, which belong to the main window rather than a document. Each change
// of the list is one change of the QSO store, so it holds whatever other programs sharing the
// folder added meanwhile; the store announces it, and the window redraws.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_sink.h"
#include "formats/adif_writer.h"
#include "formats/country_file.h"
#include "model/qso_list.h"
#include "model/settings.h"
#include "store/qso_store.h"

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

// Where `r` is in `list`: the first equal record from `hint` on, else the first before it; -1
// when the list no longer holds it. A change made from what the user saw finds its QSO this way,
// wherever another program's change has moved it.
int FindQso(const QsoList& list, const QsoRecord& r, int hint);

// Shows a change that could not be saved: the warning, then the file and the reason.
void ShowNotSaved(MessageSink& messages, const StoreResult& result);

// QSOs > Edit and QSOs > Import: the list is read as it is now, then the dialog runs; each of its
// changes is saved as it is made.
void OnQsoEdit(QsoStore& store, const std::function<void()>& runDialog);
void OnQsoImport(QsoStore& store, const std::function<void()>& runDialog);
// QSOs > Clear: asks before it empties a list that holds QSOs; then the list is emptied and the
// cache file deleted. False when the user kept the list or it could not be saved.
bool OnQsoClear(QsoStore& store, MessageSink& messages, const AskYesNo& ask);

// QSOs > Sort for the Bureau: the list as it is stored now is put in the order the outgoing QSL
// bureaus ask for (see SortForBureau), as one change; one that can't be saved is reported. True
// when it was saved.
bool OnQsoSortForBureau(QsoStore& store, const CountryFile* countries, MessageSink& messages);

// What becomes of the QSOs that a print put on paper: asked after each print, or decided before
// ("--remove-printed", "--keep-printed").
enum class PrintedQsos { kAsk, kRemove, kKeep };

// After printing has put the QSOs of `printed` (positions of the list as shown) on paper without
// error: removes them when `choice` says so, or when it leaves it to the user and `ask` gets Yes
// (a failed save is reported). Without an `ask` (no one is there to answer) they stay. True when
// they were removed.
bool OnQsosPrinted(QsoStore& store, QsoSpan printed, MessageSink& messages, PrintedQsos choice,
                   const AskYesNo& ask);
// Takes the printed QSOs off the list: each QSO of `printed` in the list as shown goes from the
// list as stored, wherever another program's change has moved it. False, with the reason in
// `error`, when the store could not be written (the list is then as it was).
bool RemovePrintedQsos(QsoStore& store, QsoSpan printed, std::string* error = nullptr);
// Notes the QSOs of `printed` (positions of the list as shown) in the print history as put on
// paper `how`, now.
StoreResult NotePrinted(QsoStore& store, QsoSpan printed, PrintWay how);
// Whether Clear is enabled, checked as the QSOs menu opens, with the list as it is now.
bool OnUpdateQsoClear(QsoStore& store);

enum class AdifExportOutcome { kWritten, kCancelled, kFailed };

// QSOs > Export as ADIF: the list is read as it is now, `chooseFile` asks where to write
// (nothing: the user cancelled), and the list is written there as an ADIF file of QSOs marked as
// sent, with the options that `options` gives at that moment. kFailed leaves the reason in
// `error`; kWritten names in `leftOut` the texts that no ADIF field could hold.
AdifExportOutcome OnQsoExportAdif(QsoStore& store,
                                  const std::function<std::optional<std::string>()>& chooseFile,
                                  const std::function<AdifExportOptions()>& options,
                                  std::string* error, std::vector<AdifLeftOut>* leftOut = nullptr);

}  // namespace carteo
