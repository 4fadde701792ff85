#include "formats/qso_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"
#include "base/little_endian.h"
#include "base/read_only_file.h"

namespace carteo {

namespace {
constexpr std::size_t kRecordSize = kQsoTextBytes;
constexpr std::size_t kField = QsoRecord::kFieldSize;
constexpr std::size_t kMaxFileSize = 4 + kRecordSize * QsoList::kCapacity;

// Fields read from a file keep the list's rule: a NUL within 20 bytes and zeros after it.
void NormalizeField(char* field) {
  const void* nul = std::memchr(field, 0, QsoRecord::kFieldSize - 1);
  const std::size_t len = nul ? static_cast<const char*>(nul) - field : QsoRecord::kFieldSize - 1;
  std::memset(field + len, 0, QsoRecord::kFieldSize - len);
}
}  // namespace

std::string EncodeQsoCache(const QsoList& list) {
  // The count is a public member; a value outside the list's range never reaches the file.
  const std::int32_t count = std::clamp(list.count, 0, QsoList::kCapacity);
  const auto n = static_cast<std::uint32_t>(count);
  std::string out;
  out.reserve(4 + kRecordSize * n);
  AppendLE32(out, n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const QsoRecord& r = list.records[i];
    for (const char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) out.append(f, kField);
  }
  return out;
}

void DecodeQsoCache(std::string_view bytes, QsoList& list) {
  list.count = 0;
  if (bytes.size() < 4) return;
  const auto stated = static_cast<std::int32_t>(ReadLE32(bytes.data()));
  if (stated <= 0) return;
  const std::size_t present = (bytes.size() - 4) / kRecordSize;
  std::size_t n = static_cast<std::size_t>(stated);
  if (n > present) n = present;
  if (n > static_cast<std::size_t>(QsoList::kCapacity)) n = QsoList::kCapacity;
  for (std::size_t i = 0; i < n; ++i) {
    QsoRecord& r = list.records[i];
    const char* from = bytes.data() + 4 + i * kRecordSize;
    for (char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) {
      std::memcpy(f, from, kField);
      NormalizeField(f);
      from += kField;
    }
    r.fields.clear();
  }
  list.count = static_cast<std::int32_t>(n);
}

void LoadQsoCacheIfEmpty(QsoList& list, const std::string& path) {
  // What a write cut off by a crash left beside the cache goes before it is read.
  RemoveStaleTemporaries(path);
  if (list.count != 0) return;
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return;
  // Never more than a full list is read, however long the file is.
  std::string bytes(kMaxFileSize, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  DecodeQsoCache(bytes, list);
}

bool SaveQsoCache(const QsoList& list, const std::string& path, std::string* error) {
  return WriteFileAtomically(path, EncodeQsoCache(list), error);
}

bool DeleteQsoCache(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace carteo
