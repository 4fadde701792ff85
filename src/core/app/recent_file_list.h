#pragma once
// The list of the last files opened or saved, newest first, shown in the File menu.

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

class RecentFileList {
 public:
  explicit RecentFileList(int size) : size_(size) {}

  // Puts `path` first; an entry for the same path moves up instead of appearing twice, and the
  // oldest entry drops out when the list is full.
  void Add(const std::string& path);
  // Drops entry `index`; nothing happens for an index outside the list.
  void Remove(int index);
  // Replaces the entries (when read back from the profile); empty names are skipped.
  void Assign(const std::vector<std::string>& paths);

  int Size() const { return size_; }
  const std::vector<std::string>& Entries() const { return entries_; }

  // The menu item of entry `index`: "&1 " and the shortened path, with "&" doubled so it shows.
  std::string MenuText(int index, std::string_view currentDir) const;

 private:
  int size_;
  std::vector<std::string> entries_;
};

// A path shortened for a menu: only the file name when it lies in `currentDir`; otherwise the
// whole path when it has at most `maxLength` characters, or the first folder, "...", and as many
// of the last parts as fit (never less than the file name).
std::string AbbreviatePath(std::string_view path, std::string_view currentDir,
                           std::size_t maxLength);

}  // namespace carteo
