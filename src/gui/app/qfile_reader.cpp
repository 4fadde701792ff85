/*
 * Reads a file through QFile for the byte-stream interface; a read error sets a lasting flag, and
 * OpenAt opens a second, independent reader on the same path.
 */
#include "app/qfile_reader.h"

namespace carteo {

std::size_t QFileReader::Read(void* dst, std::size_t n) {
  const qint64 got = file_.read(static_cast<char*>(dst), static_cast<qint64>(n));
  // A read error returns 0, like end of file; Failed() tells them apart.
  if (got < 0) {
    failed_ = true;
    return 0;
  }
  return static_cast<std::size_t>(got);
}

std::optional<std::uint64_t> QFileReader::Size() const {
  if (!file_.isOpen() || file_.isSequential()) return std::nullopt;
  return static_cast<std::uint64_t>(file_.size());
}

std::unique_ptr<ByteReader> QFileReader::OpenAt(std::uint64_t offset) const {
  if (!Size()) return nullptr;
  auto other = std::make_unique<QFileReader>(file_.fileName());
  if (!other->open() || other->file_.isSequential() ||
      !other->file_.seek(static_cast<qint64>(offset))) {
    return nullptr;
  }
  return other;
}

}  // namespace carteo
