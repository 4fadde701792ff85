#pragma once
// Files that we write are written whole or not at all: the bytes go to a temporary file beside the
// target, which is flushed to the disk and renamed over the target only when every byte was
// written; the folder is flushed after the rename, so a power loss leaves the old or the new file.

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

// Returns true when `path` now holds exactly `bytes`. On failure the previous file is untouched,
// no temporary file is left behind and `error` (when given) says why. An existing file that can't
// be written is refused; one that is replaced keeps its permission bits.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Writes files that belong together (the pages of one export) all or none. Each file goes to a
// temporary file beside its target as it comes, so the set need not fit in memory; Commit renames
// them over their targets only once every one was written whole. A set that fails, or ends without
// Commit, leaves the previous files as they were and removes its temporary files.
class AtomicFileSet {
 public:
  AtomicFileSet() = default;
  ~AtomicFileSet();
  AtomicFileSet(const AtomicFileSet&) = delete;
  AtomicFileSet& operator=(const AtomicFileSet&) = delete;

  // Writes the temporary file for `path`. False when it could not be written, with the reason in
  // `error`; the set has then failed and is dropped.
  bool Add(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  // Puts every file in place. False with the reason when a rename failed (the targets renamed
  // before it are in place; the rest keep their previous files).
  bool Commit(std::string* error = nullptr);
  // The target whose write or rename failed last.
  const std::string& failedPath() const { return failedPath_; }

 private:
  struct Pending {
    std::string target;
    std::string temporary;
  };
  void Drop();

  std::vector<Pending> pending_;
  std::string failedPath_;
};

// Removes what an interrupted write of `path` left behind: files named like its temporary files
// (`path` + ".tmp" + eight hex digits) that no one has written to for a minute. A younger one may
// belong to a write in progress in another process and is left alone.
void RemoveStaleTemporaries(const std::string& path);

// Reads a whole file of at most `maxBytes` bytes; false when it can't be opened, can't be read or
// is longer than that.
bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes);

}  // namespace carteo
