#pragma once
// A byte stream over a file that Qt opens, so paths in any encoding of the platform work; the file
// is closed when the reader goes.

#include <QFile>
#include <QString>

#include "base/byte_stream.h"

namespace carteo {

class QFileReader : public ByteReader {
 public:
  explicit QFileReader(const QString& path) : file_(path) {}
  // False when the file can't be opened; errorString() says why.
  bool open() { return file_.open(QIODevice::ReadOnly); }
  QString errorString() const { return file_.errorString(); }

  std::size_t Read(void* dst, std::size_t n) override;
  bool Failed() const override { return failed_; }
  // Known for a file on disk, not for a pipe or a device.
  std::optional<std::uint64_t> Size() const override;
  // Opens the same path once more, for a file on disk.
  std::unique_ptr<ByteReader> OpenAt(std::uint64_t offset) const override;

 private:
  QFile file_;
  bool failed_ = false;
};

}  // namespace carteo
