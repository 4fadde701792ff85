#include "dialogs/qso_commands.h"

#include <ctime>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "formats/bureau.h"

namespace carteo {

int FindQso(const QsoList& list, const QsoRecord& r, int hint) {
  for (int i = hint; i < list.Count(); ++i) {
    if (*list.At(i) == r) return i;
  }
  for (int i = 0; i < hint && i < list.Count(); ++i) {
    if (*list.At(i) == r) return i;
  }
  return -1;
}

namespace {
std::vector<QsoRecord> RecordsOf(const QsoList& list, QsoSpan span) {
  std::vector<QsoRecord> out;
  for (int i = span.first; i < span.first + span.count; ++i) {
    if (const QsoRecord* r = list.At(i)) out.push_back(*r);
  }
  return out;
}
}  // namespace

void ShowNotSaved(MessageSink& messages, const StoreResult& result) {
  messages.Show(std::string(kQsoSaveFailed) + "\n" + result.error);
}

void OnQsoEdit(QsoStore& store, const std::function<void()>& runDialog) {
  store.Refresh();
  runDialog();
}

void OnQsoImport(QsoStore& store, const std::function<void()>& runDialog) {
  store.Refresh();
  runDialog();
}

std::string ClearQuestion(int count) {
  return "Remove all " + std::to_string(count) + " QSOs from the list?";
}

std::string RemovePrintedQuestion(int count) {
  return "Remove the " + std::to_string(count) + " printed QSOs from the list?";
}

bool OnQsoClear(QsoStore& store, MessageSink& messages, const AskYesNo& ask) {
  store.Refresh();
  const int count = store.View().Count();
  // An empty list has nothing to lose; clearing it still takes a stale cache file away.
  if (count > 0 && !ask(ClearQuestion(count))) return false;
  const StoreResult result =
      store.Change([](QsoList& list) { list.Clear(); }, CacheMirror::kDelete);
  if (!result.ok) {
    ShowNotSaved(messages, result);
    return false;
  }
  if (!result.cacheDeleted) messages.Show(kQsoDeleteFailed);
  return true;
}

bool OnQsoSortForBureau(QsoStore& store, const CountryFile* countries, MessageSink& messages) {
  const StoreResult result =
      store.Change([countries](QsoList& list) { SortForBureau(list, countries); });
  if (!result.ok) ShowNotSaved(messages, result);
  return result.ok;
}

bool OnQsosPrinted(QsoStore& store, QsoSpan printed, MessageSink& messages, PrintedQsos choice,
                   const AskYesNo& ask) {
  if (printed.count <= 0 || choice == PrintedQsos::kKeep) return false;
  if (choice == PrintedQsos::kAsk && (!ask || !ask(RemovePrintedQuestion(printed.count)))) {
    return false;
  }
  std::string error;
  if (!RemovePrintedQsos(store, printed, &error)) {
    ShowNotSaved(messages, StoreResult{false, false, false, error});
    return false;
  }
  return true;
}

bool RemovePrintedQsos(QsoStore& store, QsoSpan printed, std::string* error) {
  const std::vector<QsoRecord> gone = RecordsOf(store.View(), printed);
  const StoreResult result = store.Change([&](QsoList& list) {
    int hint = printed.first;
    for (const QsoRecord& r : gone) {
      const int at = FindQso(list, r, hint);
      if (at < 0) continue;
      list.RemoveAt(at);
      hint = at;
    }
  });
  if (!result.ok && error != nullptr) *error = result.error;
  return result.ok;
}

StoreResult NotePrinted(QsoStore& store, QsoSpan printed, PrintWay how) {
  const std::vector<QsoRecord> qsos = RecordsOf(store.View(), printed);
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &utc);
  return store.RecordPrinted(qsos, how, when);
}

bool OnUpdateQsoClear(QsoStore& store) {
  store.Refresh();
  return store.View().Count() != 0;
}

AdifExportOutcome OnQsoExportAdif(QsoStore& store,
                                  const std::function<std::optional<std::string>()>& chooseFile,
                                  const std::function<AdifExportOptions()>& options,
                                  std::string* error, std::vector<AdifLeftOut>* leftOut) {
  store.Refresh();
  const std::optional<std::string> path = chooseFile();
  if (!path) return AdifExportOutcome::kCancelled;
  return ExportAdif(store.View(), options(), *path, error, leftOut) ? AdifExportOutcome::kWritten
                                                                    : AdifExportOutcome::kFailed;
}

}  // namespace carteo
