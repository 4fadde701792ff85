#pragma once
// Byte streams that readers and writers of files work over, so they run on files in the program
// and on memory in tests and fuzzers.

#include <cstddef>
#include <cstdio>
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
  explicit MemoryReader(std::string_view data) : data_(data) {}
  std::size_t Read(void* dst, std::size_t n) override;
  bool Failed() const override { return false; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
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
