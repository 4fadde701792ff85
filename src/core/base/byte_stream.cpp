/*
 * Implements a memory reader and a string writer for work without files, and a reader over a FILE*
 * that the caller opened.
 */
#include "base/byte_stream.h"

#include <cstring>

namespace carteo {

std::size_t MemoryReader::Read(void* dst, std::size_t n) {
  // pos_ never passes the end, so n is cut to what remains, and is 0 at the end.
  const std::size_t left = data_.size() - pos_;
  if (n > left) n = left;
  if (n > 0) std::memcpy(dst, data_.data() + pos_, n);
  pos_ += n;
  return n;
}

std::unique_ptr<ByteReader> MemoryReader::OpenAt(std::uint64_t offset) const {
  // An offset past the end gives a reader that is already at its end.
  const std::size_t pos = offset < data_.size() ? static_cast<std::size_t>(offset) : data_.size();
  return std::make_unique<MemoryReader>(data_, pos);
}

bool StringWriter::Write(const void* src, std::size_t n) {
  bytes.append(static_cast<const char*>(src), n);
  return true;
}

std::size_t FileReader::Read(void* dst, std::size_t n) {
  return std::fread(dst, 1, n, f_);
}

}  // namespace carteo
