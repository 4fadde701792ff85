#pragma once
// Helpers of the import tests: texts of the list's records, fixture files, a reader that hands out
// one byte at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/byte_stream.h"
#include "base/fixed_text.h"
#include "model/qso_list.h"

namespace carteo::testing {

// A record's six texts joined by '|', easy to compare and to read in a failure.
inline std::string RecordLine(const QsoRecord& r) {
  std::string s(TextOf(r.call));
  for (std::string_view t :
       {TextOf(r.date), TextOf(r.time), TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)}) {
    s += '|';
    s += t;
  }
  return s;
}

inline std::vector<std::string> Records(const QsoList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(RecordLine(*list.At(i)));
  return out;
}

inline std::string FixturePath(const std::string& name) {
  return std::string(CARTEO_TEST_DATA) + "/import/" + name;
}

inline std::string Fixture(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(FixturePath(name), bytes, 1 << 20)) << name;
  return bytes;
}

// Hands out the bytes one at a time, so every line crosses the source's internal reads.
class TrickleReader : public ByteReader {
 public:
  explicit TrickleReader(std::string_view data) : data_(data) {}
  std::size_t Read(void* dst, std::size_t n) override {
    if (n == 0 || pos_ >= data_.size()) return 0;
    *static_cast<char*>(dst) = data_[pos_++];
    return 1;
  }
  bool Failed() const override { return false; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Fills the list with `n` distinct records.
inline void FillList(QsoList& list, int n) {
  for (int i = 0; i < n; ++i) {
    const std::string call = "OLD" + std::to_string(i);
    list.Append({call, "1-Jan-02", "00:00", "14.000 CW", " ", "599"});
  }
}

}  // namespace carteo::testing
