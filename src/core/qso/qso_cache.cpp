#include "qso/qso_cache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "util/atomic_file.h"

namespace carteo {

namespace {
constexpr std::size_t kRecordSize = sizeof(QSORecord);
constexpr std::size_t kMaxFileSize = 4 + kRecordSize * QSOList::kCapacity;

// Fields read from a file keep the list's rule: a NUL within 20 bytes and zeros after it.
void NormalizeField(char* field) {
  const void* nul = std::memchr(field, 0, QSORecord::kFieldSize - 1);
  const std::size_t len =
      nul ? static_cast<const char*>(nul) - field : QSORecord::kFieldSize - 1;
  std::memset(field + len, 0, QSORecord::kFieldSize - len);
}
}  // namespace

std::string EncodeQSOCache(const QSOList& list) {
  const std::uint32_t n = static_cast<std::uint32_t>(list.count);
  std::string out;
  out.reserve(4 + kRecordSize * static_cast<std::size_t>(list.count));
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((n >> (8 * b)) & 0xFF));
  out.append(reinterpret_cast<const char*>(list.records), kRecordSize * list.count);
  return out;
}

void DecodeQSOCache(std::string_view bytes, QSOList& list) {
  if (bytes.size() < 4) return;
  std::uint32_t raw = 0;
  for (int b = 0; b < 4; ++b) raw |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[b])) << (8 * b);
  const std::int32_t stated = static_cast<std::int32_t>(raw);
  if (stated <= 0) return;
  const std::size_t present = (bytes.size() - 4) / kRecordSize;
  std::size_t n = static_cast<std::size_t>(stated);
  if (n > present) n = present;
  if (n > static_cast<std::size_t>(QSOList::kCapacity)) n = QSOList::kCapacity;
  for (std::size_t i = 0; i < n; ++i) {
    QSORecord& r = list.records[i];
    std::memcpy(&r, bytes.data() + 4 + i * kRecordSize, kRecordSize);
    for (char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) NormalizeField(f);
  }
  list.count = static_cast<std::int32_t>(n);
}

void LoadQSOCacheIfEmpty(QSOList& list, const std::string& path) {
  if (list.count != 0) return;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return;
  // Never more than a full list is read, however long the file is.
  std::string bytes(kMaxFileSize, '\0');
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  bytes.resize(got);
  DecodeQSOCache(bytes, list);
}

bool SaveQSOCache(const QSOList& list, const std::string& path, std::string* error) {
  return WriteFileAtomically(path, EncodeQSOCache(list), error);
}

bool DeleteQSOCache(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace carteo
