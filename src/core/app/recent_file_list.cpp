/*
 * Keeps the recent-file entries newest first and capped at size_, and turns one entry into a
 * File-menu label through AbbreviatePath.
 */
#include "app/recent_file_list.h"

#include <algorithm>

namespace carteo {

namespace {
constexpr std::size_t kMaxMenuPath = 30;
}  // namespace

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  // Erasing first keeps one entry per path. Example: adding b to [a, b, c] gives [b, a, c].
  std::erase(entries_, path);
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > static_cast<std::size_t>(size_)) entries_.resize(size_);
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_.erase(entries_.begin() + index);
}

void RecentFileList::Assign(const std::vector<std::string>& paths) {
  entries_.clear();
  for (const std::string& p : paths) {
    // Unlike Add, keeps the given order and the first of any repeated path, and stops taking paths
    // once size_ are held.
    if (!p.empty() && std::find(entries_.begin(), entries_.end(), p) == entries_.end() &&
        entries_.size() < static_cast<std::size_t>(size_)) {
      entries_.push_back(p);
    }
  }
}

std::string RecentFileList::MenuText(int index, std::string_view currentDir) const {
  // Appended piece by piece, as "&" + std::to_string(...) makes GCC 12 warn of an overlapping copy
  // at -O3 (-Wrestrict).
  std::string text = "&";
  // Entry 0 shows as "&1". The at() below throws for an index outside the list.
  text += std::to_string(index + 1);
  text += ' ';
  for (char c : AbbreviatePath(entries_.at(index), currentDir, kMaxMenuPath)) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

std::string AbbreviatePath(std::string_view path, std::string_view currentDir,
                           std::size_t maxLength) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (slash != std::string_view::npos && !currentDir.empty()) {
    std::string_view dir = path.substr(0, slash);
    std::string_view cur = currentDir;
    // A trailing slash is dropped, except from "/" itself.
    if (cur.size() > 1 && cur.back() == '/') cur.remove_suffix(1);
    // A path such as "/x.qsl" with currentDir "/" has an empty dir and shows as its name.
    if (dir == cur || (dir.empty() && cur == "/")) return std::string(name);
  }
  if (path.size() <= maxLength || slash == std::string_view::npos) return std::string(path);
  // Keep the first folder ("/home" or "C:"), then as many trailing parts as fit after "...".
  const std::size_t firstEnd = path.find('/', 1);
  const std::string_view head = path.substr(0, firstEnd);
  std::size_t cut = slash;  // the tail starts at a '/'
  for (;;) {
    if (cut == 0 || cut <= firstEnd) break;
    const std::size_t prev = path.rfind('/', cut - 1);
    if (prev == std::string_view::npos || prev <= firstEnd) break;
    if (head.size() + 4 + (path.size() - prev) > maxLength) break;
    cut = prev;
  }
  const std::string_view tail = path.substr(cut);
  // When even the head, "/..." and the file name don't fit, only the name is shown.
  if (head.size() + 4 + tail.size() > maxLength && cut == slash) return std::string(name);
  return std::string(head) + "/..." + std::string(tail);
}

}  // namespace carteo
