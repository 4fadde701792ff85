#include "store/qso_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "base/read_only_file.h"
#include "formats/qso_cache.h"

namespace carteo {

namespace {

// A second process waits this long for the one that is writing before it gives up.
constexpr int kBusyMilliseconds = 30000;
// The cache file is never longer than a full list; one byte more tells a longer file apart.
constexpr std::size_t kCacheReadLimit = 4 + kQsoTextBytes * QsoList::kCapacity + 1;
constexpr const char* kTextColumns[6] = {"call", "date", "time", "freq_mode", "power", "report"};

std::string ColumnOf(QsoField field) {
  std::string name(RowOf(field).adifName);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

// The six texts and every field, in the order the statements below name them.
std::string RecordColumns() {
  std::string out;
  for (const char* c : kTextColumns) out.append(out.empty() ? "" : ", ").append(c);
  for (const QsoFieldRow& row : kQsoFieldRows) out.append(", ").append(ColumnOf(row.field));
  return out;
}

std::string Placeholders(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out.append(i == 0 ? "?" : ", ?");
  return out;
}

constexpr int kRecordColumnCount = 6 + static_cast<int>(kQsoFieldCount);

// A prepared statement that is finalized however the function that made it ends.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  void Bind(int i, std::string_view text) {
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int i, long long n) { sqlite3_bind_int64(stmt_, i, n); }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return sqlite3_step(stmt_); }
  bool Run() {
    const int rc = Step();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return rc == SQLITE_DONE;
  }
  std::string_view Text(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p != nullptr
               ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)))
               : std::string_view();
  }
  long long Int(int i) const { return sqlite3_column_int64(stmt_, i); }

  // Binds a record's six texts and fields from parameter `first` on.
  void BindRecord(int first, const QsoRecord& r) {
    int i = first;
    for (std::string_view text : FieldTexts(r)) Bind(i++, text);
    for (const QsoFieldRow& row : kQsoFieldRows) {
      const std::string_view value = r.fields.Get(row.field);
      if (value.empty()) {
        sqlite3_bind_null(stmt_, i++);
      } else {
        Bind(i++, value);
      }
    }
  }
  // Reads a record's texts and fields from column `first` on.
  void ReadRecord(int first, QsoRecord& r) const {
    CopyText(r.call, Text(first));
    CopyText(r.date, Text(first + 1));
    CopyText(r.time, Text(first + 2));
    CopyText(r.freqMode, Text(first + 3));
    CopyText(r.power, Text(first + 4));
    CopyText(r.report, Text(first + 5));
    r.fields.clear();
    for (const QsoFieldRow& row : kQsoFieldRows) {
      r.fields.Set(row.field, Text(first + 6 + static_cast<int>(row.field)));
    }
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// As Exec, waiting for another process that holds the lock. SQLite's busy handler does not wait
// for every lock (switching a new file to WAL, or a transaction that begins while another
// connection recovers the WAL, fail at once), so those are tried again here.
bool ExecWaiting(sqlite3* db, const std::string& sql) {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
  for (;;) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if ((rc & 0xFF) != SQLITE_BUSY && (rc & 0xFF) != SQLITE_LOCKED) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::string HashOf(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The cache file's bytes; false when there is no file to read.
bool ReadCacheFile(const std::string& path, std::string& bytes) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return false;
  bytes.assign(kCacheReadLimit, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  return true;
}

std::string TextKey(const QsoRecord& r) {
  std::string key;
  for (std::string_view t : FieldTexts(r)) key.append(t).push_back('\0');
  return key;
}

// The file's list, each QSO with the fields of a stored QSO of the same six texts.
void MergeFields(QsoList& fromFile, const QsoList& stored) {
  std::multimap<std::string, const QsoFields*> fields;
  for (int i = 0; i < stored.Count(); ++i) {
    const QsoRecord& r = *stored.At(i);
    if (!r.fields.empty()) fields.emplace(TextKey(r), &r.fields);
  }
  for (int i = 0; i < fromFile.Count(); ++i) {
    QsoRecord& r = fromFile.records[i];
    const auto it = fields.find(TextKey(r));
    if (it == fields.end()) continue;
    r.fields = *it->second;
    fields.erase(it);
  }
}

}  // namespace

std::string StorePathFor(const std::string& cachePath) {
  const std::filesystem::path folder = std::filesystem::path(cachePath).parent_path();
  return (folder / std::string(kStoreFileName)).string();
}

std::string_view PrintWayName(PrintWay way) {
  switch (way) {
    case PrintWay::kPrint:
      return "print";
    case PrintWay::kDirectPrint:
      return "direct print";
    case PrintWay::kPdf:
      return "PDF";
    case PrintWay::kPng:
      return "PNG";
    case PrintWay::kLabels:
      return "labels";
    case PrintWay::kEmail:
      return "e-mail";
  }
  return "print";
}

QsoStore::QsoStore(QsoList& view, std::string cachePath)
    : view_(view),
      cachePath_(std::move(cachePath)),
      storePath_(StorePathFor(cachePath_)),
      stored_(std::make_unique<QsoList>()) {}

QsoStore::~QsoStore() {
  Close();
}

void QsoStore::Close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
  storedKnown_ = false;
}

std::string QsoStore::Failure(const std::string& file) {
  std::string reason;
  const int system = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if (system != 0) {
    reason = std::strerror(system);
  } else if (db_ != nullptr) {
    reason = sqlite3_errmsg(db_);
  } else {
    reason = "out of memory";
  }
  return "Can't write " + file + ": " + reason;
}

bool QsoStore::Open(std::string& error) {
  if (db_ != nullptr) return true;
  if (sqlite3_open_v2(storePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    error = Failure(storePath_);
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  std::string fieldColumns;
  for (const QsoFieldRow& row : kQsoFieldRows) fieldColumns += ", " + ColumnOf(row.field) + " TEXT";
  const std::string texts =
      "call TEXT, date TEXT, time TEXT, freq_mode TEXT, power TEXT, report TEXT" + fieldColumns;
  bool ok = ExecWaiting(db_, "PRAGMA journal_mode=WAL") &&
            ExecWaiting(db_, "PRAGMA synchronous=NORMAL") && ExecWaiting(db_, "BEGIN IMMEDIATE") &&
            Exec(db_, "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)") &&
            Exec(db_, "CREATE TABLE IF NOT EXISTS qsos(pos INTEGER PRIMARY KEY, " + texts + ")") &&
            Exec(db_,
                 "CREATE TABLE IF NOT EXISTS printed(id INTEGER PRIMARY KEY, printed_at TEXT "
                 "NOT NULL, how TEXT NOT NULL, " +
                     texts + ")");
  // A store made by an earlier version lacks the fields added since.
  for (const char* table : {"qsos", "printed"}) {
    if (!ok) break;
    std::set<std::string> have;
    Statement info(db_, std::string("PRAGMA table_info(") + table + ")");
    while (info.ok() && info.Step() == SQLITE_ROW) have.emplace(info.Text(1));
    for (const QsoFieldRow& row : kQsoFieldRows) {
      const std::string column = ColumnOf(row.field);
      if (!have.contains(column)) {
        ok = ok &&
             Exec(db_, std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " TEXT");
      }
    }
  }
  ok = ok && Exec(db_, "COMMIT");
  if (!ok) {
    error = Failure(storePath_);
    Exec(db_, "ROLLBACK");
    Close();
    return false;
  }
  return true;
}

bool QsoStore::ReadDataVersion(long long& version) {
  Statement stmt(db_, "PRAGMA data_version");
  if (!stmt.ok() || stmt.Step() != SQLITE_ROW) return false;
  version = stmt.Int(0);
  return true;
}

bool QsoStore::ReadRows(QsoList& list) {
  Statement stmt(db_, "SELECT " + RecordColumns() + " FROM qsos ORDER BY pos LIMIT " +
                          std::to_string(QsoList::kCapacity));
  if (!stmt.ok()) return false;
  list.count = 0;
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) stmt.ReadRecord(0, list.records[list.count++]);
  return rc == SQLITE_DONE;
}

bool QsoStore::WriteRows(const QsoList& before, const QsoList& after) {
  // Most changes append: the rows before the first difference stay as they are.
  int same = 0;
  while (same < before.Count() && same < after.Count() &&
         before.records[same] == after.records[same]) {
    ++same;
  }
  Statement remove(db_, "DELETE FROM qsos WHERE pos >= ?");
  Statement insert(db_, "INSERT INTO qsos(pos, " + RecordColumns() + ") VALUES(" +
                            Placeholders(1 + kRecordColumnCount) + ")");
  if (!remove.ok() || !insert.ok()) return false;
  remove.Bind(1, static_cast<long long>(same));
  if (!remove.Run()) return false;
  for (int i = same; i < after.Count(); ++i) {
    insert.Bind(1, static_cast<long long>(i));
    insert.BindRecord(2, after.records[i]);
    if (!insert.Run()) return false;
  }
  return true;
}

StoreResult QsoStore::Change(const std::function<void(QsoList&)>& edit, CacheMirror mirror) {
  StoreResult result;
  if (!Open(result.error)) {
    result.ok = false;
    return result;
  }
  const auto fail = [&](const std::string& file) {
    result.ok = false;
    result.error = Failure(file);
    Exec(db_, "ROLLBACK");
    storedKnown_ = false;  // what was read inside the failed transaction may not be what is stored
    return result;
  };
  if (!ExecWaiting(db_, "BEGIN IMMEDIATE")) return fail(storePath_);

  long long version = 0;
  if (!ReadDataVersion(version)) return fail(storePath_);
  if (!storedKnown_ || version != dataVersion_) {
    if (!ReadRows(*stored_)) return fail(storePath_);
  }
  std::string remembered;
  {
    Statement meta(db_, "SELECT value FROM meta WHERE key = 'cache_hash'");
    if (!meta.ok()) return fail(storePath_);
    if (meta.Step() == SQLITE_ROW) remembered = std::string(meta.Text(0));
  }

  auto work = std::make_unique<QsoList>(*stored_);
  std::string fileBytes, fileHash;
  const bool fileThere = ReadCacheFile(cachePath_, fileBytes);
  if (fileThere) fileHash = HashOf(fileBytes);
  // A file that another program rewrote, or deleted as an earlier version's Clear does: its list
  // (none) is the list now.
  if (fileHash != remembered) {
    DecodeQsoCache(fileThere ? fileBytes : std::string(), *work);
    MergeFields(*work, *stored_);
  }
  edit(*work);

  std::string newHash;
  if (mirror == CacheMirror::kDelete) {
    // A file that can't be deleted is not taken back at the next read: the list stays cleared.
    std::error_code ec;
    result.cacheDeleted = !fileHash.empty() && std::filesystem::remove(cachePath_, ec) && !ec;
    if (!result.cacheDeleted) newHash = fileHash;
  } else {
    const std::string bytes = EncodeQsoCache(*work);
    newHash = HashOf(bytes);
    if (newHash != fileHash) {
      std::string reason;
      if (!WriteFileAtomically(cachePath_, bytes, &reason)) {
        result.ok = false;
        result.error = "Can't write " + cachePath_ + ": " + reason;
        Exec(db_, "ROLLBACK");
        return result;
      }
    }
  }
  result.changed = !(*work == *stored_);
  if (result.changed && !WriteRows(*stored_, *work)) return fail(storePath_);
  if (newHash != remembered) {
    Statement meta(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('cache_hash', ?)");
    if (!meta.ok()) return fail(storePath_);
    meta.Bind(1, newHash);
    if (!meta.Run()) return fail(storePath_);
  }
  if (!Exec(db_, "COMMIT")) return fail(storePath_);

  std::swap(stored_, work);
  storedKnown_ = ReadDataVersion(dataVersion_);
  Publish(!(view_ == *stored_));
  return result;
}

void QsoStore::Publish(bool changed) {
  if (!changed) return;
  view_ = *stored_;
  // A listener may remove itself (a dialog that closes): the calls go over a copy.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener();
}

int QsoStore::AddChangeListener(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void QsoStore::RemoveChangeListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool QsoStore::Refresh() {
  std::string error;
  if (Open(error)) {
    if (const std::optional<bool> changed = RefreshFromStore()) return *changed;
  }
  // Where the store can't be opened or read (a folder that can't be written, a full disk), the
  // program still shows the list that the cache file holds.
  std::string bytes;
  if (!ReadCacheFile(cachePath_, bytes)) bytes.clear();
  const std::string hash = HashOf(bytes);
  if (hash == fallbackHash_) return false;
  fallbackHash_ = hash;
  DecodeQsoCache(bytes, *stored_);
  storedKnown_ = false;
  const bool changed = !(view_ == *stored_);
  Publish(changed);
  return changed;
}

std::optional<bool> QsoStore::RefreshFromStore() {
  std::string bytes;
  const bool fileThere = ReadCacheFile(cachePath_, bytes);
  {
    std::string remembered;
    Statement meta(db_, "SELECT value FROM meta WHERE key = 'cache_hash'");
    if (meta.ok() && meta.Step() == SQLITE_ROW) remembered = std::string(meta.Text(0));
    // Another program wrote or deleted the file: its list is taken in a change of its own.
    if ((fileThere ? HashOf(bytes) : std::string()) != remembered) {
      const QsoList before = view_;
      // A deleted file is not made again until the list changes.
      const CacheMirror mirror = fileThere ? CacheMirror::kWrite : CacheMirror::kDelete;
      if (!Change([](QsoList&) {}, mirror).ok) return std::nullopt;
      return !(before == view_);
    }
  }
  long long version = 0;
  if (!ReadDataVersion(version)) return std::nullopt;
  if (!storedKnown_ || version != dataVersion_) {
    if (!ExecWaiting(db_, "BEGIN")) return std::nullopt;
    const bool read = ReadRows(*stored_) && ReadDataVersion(dataVersion_);
    Exec(db_, "COMMIT");
    storedKnown_ = read;
    if (!read) return std::nullopt;
  }
  fallbackHash_.clear();
  const bool changed = !(view_ == *stored_);
  Publish(changed);
  return changed;
}

StoreResult QsoStore::RecordPrinted(std::span<const QsoRecord> qsos, PrintWay how,
                                    std::string_view when) {
  StoreResult result;
  if (qsos.empty()) return result;
  if (!Open(result.error)) {
    result.ok = false;
    return result;
  }
  Statement insert(db_, "INSERT INTO printed(printed_at, how, " + RecordColumns() + ") VALUES(" +
                            Placeholders(2 + kRecordColumnCount) + ")");
  bool ok = insert.ok() && ExecWaiting(db_, "BEGIN IMMEDIATE");
  for (const QsoRecord& r : qsos) {
    if (!ok) break;
    insert.Bind(1, when);
    insert.Bind(2, PrintWayName(how));
    insert.BindRecord(3, r);
    ok = insert.Run();
  }
  if (!ok || !Exec(db_, "COMMIT")) {
    result.ok = false;
    result.error = Failure(storePath_);
    Exec(db_, "ROLLBACK");
  }
  return result;
}

std::vector<PrintedQso> QsoStore::History(const std::optional<std::string>& day) {
  std::vector<PrintedQso> out;
  std::string error;
  if (!Open(error)) return out;
  Statement stmt(db_, "SELECT printed_at, how, " + RecordColumns() + " FROM printed" +
                          (day ? " WHERE substr(printed_at, 1, 10) = ?" : "") +
                          " ORDER BY id DESC");
  if (!stmt.ok()) return out;
  if (day) stmt.Bind(1, *day);
  while (stmt.Step() == SQLITE_ROW) {
    PrintedQso& p = out.emplace_back();
    p.when = stmt.Text(0);
    p.how = stmt.Text(1);
    stmt.ReadRecord(2, p.qso);
  }
  return out;
}

QsoKeySet QsoStore::PrintedKeys() {
  QsoKeySet keys;
  std::string error;
  if (!Open(error)) return keys;
  Statement stmt(db_, "SELECT call, date, time, freq_mode FROM printed");
  QsoRecord r{};
  while (stmt.ok() && stmt.Step() == SQLITE_ROW) {
    CopyText(r.call, stmt.Text(0));
    CopyText(r.date, stmt.Text(1));
    CopyText(r.time, stmt.Text(2));
    CopyText(r.freqMode, stmt.Text(3));
    keys.Insert(r);
  }
  return keys;
}

}  // namespace carteo
