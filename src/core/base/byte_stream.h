#pragma once
// Byte streams that readers and writers of files work over, so they run on files in the program
// and on memory in tests and fuzzers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace carteo {

class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Reads up to `n` bytes; fewer only at the end of the data or on a read error.
  virtual std::size_t Read(void* dst, std::size_t n) = 0;
  // True after a read error (not the end of the data).
  virtual bool Failed() const = 0;
  // The number of bytes of the whole data, when it is known; not for a pipe.
  virtual std::optional<std::uint64_t> Size() const { return std::nullopt; }
  // Another reader over the same data, starting `offset` bytes from its beginning, that may be read
  // on another thread; nullptr when the data can't be read twice.
  virtual std::unique_ptr<ByteReader> OpenAt(std::uint64_t /*offset*/) const { return nullptr; }
};

class ByteWriter {
 public:
  virtual ~ByteWriter() = default;
  // Writes all `n` bytes or returns false.
  virtual bool Write(const void* src, std::size_t n) = 0;
  // Why the last write failed, in the platform's words.
  virtual std::string ErrorText() const = 0;
};

class MemoryReader : public ByteReader {
 public:
  explicit MemoryReader(std::string_view data, std::size_t pos = 0)
      : data_(data), pos_(pos < data.size() ? pos : data.size()) {}
  std::size_t Read(void* dst, std::size_t n) override;
  bool Failed() const override { return false; }
  std::optional<std::uint64_t> Size() const override { return data_.size(); }
  std::unique_ptr<ByteReader> OpenAt(std::uint64_t offset) const override;

 private:
  std::string_view data_;
  std::size_t pos_;
};

class StringWriter : public ByteWriter {
 public:
  bool Write(const void* src, std::size_t n) override;
  std::string ErrorText() const override { return {}; }
  std::string bytes;
};

// Reads from a C file stream that the caller opened and closes.
class FileReader : public ByteReader {
 public:
  explicit FileReader(std::FILE* f) : f_(f) {}
  std::size_t Read(void* dst, std::size_t n) override;
  bool Failed() const override { return std::ferror(f_) != 0; }

 private:
  std::FILE* f_;
};

}  // namespace carteo
