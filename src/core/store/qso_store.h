#pragma once
// The QSO list as every process that shares a folder sees it: an SQLite database beside the cache
// file, which every writer (the window, the batch commands, the live listener, the transfer
// receiver) changes through here. A change runs as one transaction that reads the list as it is
// now and writes what changed, so nothing another process added meanwhile is lost or brought back.
// After every change the six texts of the list are written to the cache file in its layout, for
// whatever else reads that file; when its bytes are not the ones written last (another program
// wrote or deleted it, or the folder holds only the cache file of an earlier version), its list
// replaces the stored one at the next read, and the fields of a QSO whose six texts match a stored
// one are kept.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/qso_key_set.h"
#include "model/qso_list.h"

struct sqlite3;

namespace carteo {

inline constexpr std::string_view kStoreFileName = "CarteoQSOs.sqlite";

// The store's file for the cache file at `cachePath`: in the same folder.
std::string StorePathFor(const std::string& cachePath);

struct StoreResult {
  bool ok = true;
  bool changed = false;       // the list is not what it was before
  bool cacheDeleted = false;  // CacheMirror::kDelete: there was a cache file, and it is gone
  std::string error;          // when not ok: "Can't write FILE: REASON"
};

// What a change does with the cache file once the list is written.
enum class CacheMirror {
  kWrite,   // the list's six texts, in the file's layout
  kDelete,  // the list was cleared: the file goes
};

// How QSOs went onto paper, as the history names it.
enum class PrintWay { kPrint, kDirectPrint, kPdf, kPng, kLabels, kEmail };
std::string_view PrintWayName(PrintWay way);

struct PrintedQso {
  std::string when;  // UTC, "YYYY-MM-DD HH:MM:SS"
  std::string how;   // PrintWayName
  QsoRecord qso;
};

class QsoStore {
 public:
  // `view` is the list that the program shows and prints; the store keeps it equal to the stored
  // list after every read and change.
  QsoStore(QsoList& view, std::string cachePath);
  ~QsoStore();
  QsoStore(const QsoStore&) = delete;
  QsoStore& operator=(const QsoStore&) = delete;

  // The list as this program shows it: the stored list as of the last read or change.
  const QsoList& View() const { return view_; }
  const std::string& CachePath() const { return cachePath_; }

  // Brings the view up to the stored list; it reads only when another process changed the store
  // or the cache file. True when the view changed. Where the store can't be opened (a folder that
  // can't be written), the view is the cache file's list.
  bool Refresh();

  // One change: `edit` runs on the list as it is stored now; what it changed is written, and the
  // cache file after it, all in one transaction. An edit that changes nothing writes nothing. On
  // failure nothing is changed, the view shows the stored list and the error names the file and
  // the system's reason.
  StoreResult Change(const std::function<void(QsoList&)>& edit,
                     CacheMirror mirror = CacheMirror::kWrite);

  // Notes the QSOs as put on paper at `when` (UTC, "YYYY-MM-DD HH:MM:SS").
  StoreResult RecordPrinted(std::span<const QsoRecord> qsos, PrintWay how, std::string_view when);
  // The history, newest first; only the QSOs of `day` ("YYYY-MM-DD") when it is given.
  std::vector<PrintedQso> History(const std::optional<std::string>& day = std::nullopt);
  // The contacts that were ever put on paper, for the import to pass over.
  QsoKeySet PrintedKeys();

  // `listener` is called once after every change of the list, whoever made it, as soon as this
  // store sees it; until RemoveChangeListener with the number returned.
  int AddChangeListener(std::function<void()> listener);
  void RemoveChangeListener(int id);

 private:
  bool Open(std::string& error);
  void Close();
  bool ReadRows(QsoList& list);
  bool WriteRows(const QsoList& before, const QsoList& after);
  // Takes the cache file's list when its bytes are not the ones written last; true when it did.
  bool ReadDataVersion(long long& version);
  // Refresh from the store; nothing when it can't be read.
  std::optional<bool> RefreshFromStore();
  std::string Failure(const std::string& file);
  void Publish(bool changed);

  QsoList& view_;
  std::string cachePath_;
  std::string storePath_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<QsoList> stored_;  // the list as last read or written
  bool storedKnown_ = false;
  long long dataVersion_ = -1;
  std::string fallbackHash_;  // of the cache file, while the store can't be opened
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 0;
};

}  // namespace carteo
