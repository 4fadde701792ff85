/*
 * Writes files whole through temporary siblings. Add writes and syncs each temporary file and
 * records it in pending_. Commit renames every pending file over its target, then syncs each
 * folder once. Drop, also called by the destructor, removes temporaries not yet renamed. Each Add
 * first clears stale temporaries of its target. ReadWholeFile is a bounded reader beside these.
 */
#include "base/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "base/read_only_file.h"

namespace carteo {

namespace {
constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kTemporaryDigits = 8;
constexpr auto kStaleAfter = std::chrono::minutes(1);

std::string TemporaryNameFor(const std::string& path) {
  std::random_device rd;
  char suffix[32];
  // Gives ".tmp" and eight hex digits, the form IsTemporaryNameOf matches. If the name already
  // exists, the exclusive open in Add fails instead of overwriting it.
  std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(rd()));
  return path + suffix;
}

bool IsTemporaryNameOf(const std::string& name, const std::string& target) {
  // Example: for "card.qsl", "card.qsl.tmp0a1b2c3d" (8 + 4 + 8 = 20 characters) matches, but
  // "card.qsl.tmp12" fails here.
  if (name.size() != target.size() + kTemporaryMark.size() + kTemporaryDigits) return false;
  if (name.compare(0, target.size(), target) != 0) return false;
  if (name.compare(target.size(), kTemporaryMark.size(), kTemporaryMark) != 0) return false;
  for (std::size_t i = target.size() + kTemporaryMark.size(); i < name.size(); ++i) {
    if (std::isxdigit(static_cast<unsigned char>(name[i])) == 0) return false;
  }
  return true;
}

// Flushes the file's bytes from the system's cache to the disk.
bool SyncToDisk(std::FILE* f) {
#if defined(_WIN32)
  return _commit(_fileno(f)) == 0;
#else
  return ::fsync(::fileno(f)) == 0;
#endif
}

// Flushes the folder's entries (the working folder when `folder` is empty), so that a rename into
// it survives a power loss. Windows has no handle on a folder for this; its file system journals
// the rename itself.
void SyncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#if !defined(_WIN32)
  const std::filesystem::path name = folder.empty() ? "." : folder;
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that can't be opened is not synced, and the caller still sees success.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

void SetError(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
}
}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  AtomicFileSet file;
  return file.Add(path, bytes, error) && file.Commit(error);
}

AtomicFileSet::~AtomicFileSet() {
  Drop();
}

void AtomicFileSet::Drop() {
  std::error_code ec;
  for (const Pending& p : pending_) std::filesystem::remove(p.temporary, ec);
  pending_.clear();
}

bool AtomicFileSet::Add(const std::string& path, std::string_view bytes, std::string* error) {
  namespace fs = std::filesystem;
  const auto fail = [&](const std::string& why) {
    SetError(error, why);
    // One failed Add drops the whole set, including the temporaries of earlier Adds.
    failedPath_ = path;
    Drop();
    return false;
  };
  // A file that its owner made read-only is not replaced behind their back, and a file that is
  // replaced keeps its permission bits (a private file stays private).
  std::error_code ec;
  const fs::file_status target = fs::status(path, ec);
  const bool replacing = !ec && fs::is_regular_file(target);
  if (replacing) {
    // Opening with "r+b" tests write access without truncating the file.
    std::FILE* probe = std::fopen(path.c_str(), "r+b");
    if (probe == nullptr) return fail(std::strerror(errno));
    std::fclose(probe);
  }
  RemoveStaleTemporaries(path);
  const std::string tmp = TemporaryNameFor(path);
  // The "x" mode creates the file only if it doesn't exist yet.
  std::FILE* f = std::fopen(tmp.c_str(), "wbx");
  if (f == nullptr) return fail(std::strerror(errno));
  // A failure to copy the permissions is ignored through ec.
  if (replacing) fs::permissions(tmp, target.permissions(), ec);
  // Empty bytes skip fwrite, so an empty file is a valid result.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // errno is kept straight after the failing call, before later calls can change it.
  int saved = ok ? 0 : errno;
  // The bytes reach the disk before the name can point at them; a failure here is recorded only
  // when the write itself had succeeded.
  if ((std::fflush(f) != 0 || !SyncToDisk(f)) && ok) {
    ok = false;
    saved = errno;
  }
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    fs::remove(tmp, ec);
    // If no errno was recorded, the reason is the plain text "write failed".
    return fail(saved != 0 ? std::strerror(saved) : "write failed");
  }
  pending_.push_back({path, tmp});
  return true;
}

bool AtomicFileSet::Commit(std::string* error) {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    std::error_code ec;
    fs::rename(p.temporary, p.target, ec);
    if (ec) {
      SetError(error, ec.message());
      failedPath_ = p.target;
      // Removes the entries already renamed, so Drop deletes only the temporaries still waiting.
      // Example: with three pending files and a failed second rename, the first target is new and
      // the other two temporaries are removed.
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
      Drop();
      return false;
    }
    const fs::path folder = fs::path(p.target).parent_path();
    // Each folder is synced once, however many targets it holds.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  pending_.clear();
  // After the last rename, so that every one of them survives a power loss.
  for (const fs::path& folder : folders) SyncFolder(folder);
  return true;
}

void RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string name = target.filename().string();
  // A bare file name is looked for in the working folder.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  // An error in opening or stepping through the folder ends the scan without a report.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (!IsTemporaryNameOf(entry.filename().string(), name)) continue;
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const auto written = fs::last_write_time(entry, fileEc);
    // Entries younger than kStaleAfter are kept, as are those whose time can't be read.
    if (fileEc || now - written < kStaleAfter) continue;
    fs::remove(entry, fileEc);
  }
}

bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return false;
  std::FILE* f = file.get();
  out.clear();
  char buf[65536];
  bool ok = true;
  for (;;) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    // Bytes are appended before the limit check, so on false out keeps what was read so far.
    out.append(buf, n);
    // Example: with maxBytes 100, a 100-byte file succeeds and a 101-byte file gives false.
    if (out.size() > maxBytes) {
      ok = false;
      break;
    }
    // A short read means the end or an error. A file whose size is a multiple of the buffer takes
    // one more read that returns 0.
    if (n < sizeof buf) {
      ok = !std::ferror(f);
      break;
    }
  }
  return ok;
}

}  // namespace carteo
