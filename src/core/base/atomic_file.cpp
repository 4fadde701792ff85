#include "base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "base/read_only_file.h"

namespace carteo {

namespace {
std::string TemporaryNameFor(const std::string& path) {
  std::random_device rd;
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(rd()));
  return path + suffix;
}

void SetError(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
}
}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  namespace fs = std::filesystem;
  // A file that its owner made read-only is not replaced behind their back, and a file that is
  // replaced keeps its permission bits (a private file stays private).
  std::error_code ec;
  const fs::file_status target = fs::status(path, ec);
  const bool replacing = !ec && fs::is_regular_file(target);
  if (replacing) {
    std::FILE* probe = std::fopen(path.c_str(), "r+b");
    if (probe == nullptr) {
      SetError(error, std::strerror(errno));
      return false;
    }
    std::fclose(probe);
  }
  const std::string tmp = TemporaryNameFor(path);
  std::FILE* f = std::fopen(tmp.c_str(), "wbx");
  if (f == nullptr) {
    SetError(error, std::strerror(errno));
    return false;
  }
  if (replacing) fs::permissions(tmp, target.permissions(), ec);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int saved = ok ? 0 : errno;
  if (std::fflush(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok) {
    fs::rename(tmp, path, ec);
    if (!ec) return true;
    SetError(error, ec.message());
  } else {
    SetError(error, saved != 0 ? std::strerror(saved) : "write failed");
  }
  fs::remove(tmp, ec);
  return false;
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
    out.append(buf, n);
    if (out.size() > maxBytes) {
      ok = false;
      break;
    }
    if (n < sizeof buf) {
      ok = !std::ferror(f);
      break;
    }
  }
  return ok;
}

}  // namespace carteo
