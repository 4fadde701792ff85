#pragma once
// Files that we write are written whole or not at all: the bytes go to a temporary file beside the
// target, which is flushed to the disk and renamed over the target only when every byte was
// written; the folder is flushed after the rename, so a power loss leaves the old or the new file.

#include <string>
#include <string_view>

namespace carteo {

// Returns true when `path` now holds exactly `bytes`. On failure the previous file is untouched,
// no temporary file is left behind and `error` (when given) says why. An existing file that can't
// be written is refused; one that is replaced keeps its permission bits.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Removes what an interrupted write of `path` left behind: files named like its temporary files
// (`path` + ".tmp" + eight hex digits) that no one has written to for a minute. A younger one may
// belong to a write in progress in another process and is left alone.
void RemoveStaleTemporaries(const std::string& path);

// Reads a whole file of at most `maxBytes` bytes; false when it can't be opened, can't be read or
// is longer than that.
bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes);

}  // namespace carteo
