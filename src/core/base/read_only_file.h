#pragma once
// Opens a file for reading its raw bytes. Only regular files are opened: a directory would read as
// an empty file and a named pipe could block the program forever.

#include <cstdio>
#include <string>

namespace carteo {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::FILE* get() const { return file_; }
  // Why the file could not be opened, as an errno value: EISDIR for a directory, EINVAL for any
  // other file that is not a regular one, otherwise what the system said.
  int Error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  int error_ = 0;
};

}  // namespace carteo
