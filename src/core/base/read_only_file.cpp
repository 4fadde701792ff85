#include "base/read_only_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace carteo {

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // When the type can't be told, fopen below gives the precise reason.
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
    error_ = fs::is_directory(st) ? EISDIR : EINVAL;
    return;
  }
  errno = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) error_ = errno != 0 ? errno : EIO;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (file_ != nullptr) std::fclose(file_);
}

}  // namespace carteo
