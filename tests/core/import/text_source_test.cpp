/*
 * Checks ImportTextSource, which reads lines from a ByteReader and hands each one back with its
 * line feed, if it had one, and at most a set number of characters per read. CR LF becomes LF, a
 * Ctrl-Z ends the file, a NUL ends a line's text, and a longer line arrives in pieces. AtEnd turns
 * true only once a read has tried to go past the last byte. The importers rely on this to tell a
 * final line ended by LF from an open one.
 */
#include "import/text_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carteo {
namespace {

// Every read until one yields nothing, with whether the end was met after it.
struct Read {
  std::string text;
  bool atEnd;
  bool operator==(const Read&) const = default;
};

// Records AtEnd after each line; once ReadLine returns false, the end must have been met.
std::vector<Read> ReadAll(std::string_view data,
                          std::size_t maxChars = ImportTextSource::kLineChars) {
  MemoryReader in(data);
  ImportTextSource source(in);
  std::vector<Read> reads;
  std::string_view line;
  while (source.ReadLine(maxChars, line)) reads.push_back({std::string(line), source.AtEnd()});
  EXPECT_TRUE(source.AtEnd());
  return reads;
}

std::ostream& operator<<(std::ostream& os, const Read& r) {
  return os << "{\"" << r.text << "\", " << (r.atEnd ? "end" : "more") << "}";
}

TEST(ImportTextSource, LineEnds) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<Read> reads;
  };
  // After "cd\n" the end is not yet met, because no read has gone past it, while an open last line
  // meets it. A CR is dropped only directly before the LF, so "a\r\r\n" keeps one. Nothing after a
  // Ctrl-Z is given, and after a NUL the rest of that line, up to its LF, is dropped.
  const Case cases[] = {
      {"LF, last line ended", "ab\ncd\n", {{"ab\n", false}, {"cd\n", false}}},
      {"LF, last line open", "ab\ncd", {{"ab\n", false}, {"cd", true}}},
      {"CR LF becomes LF", "ab\r\ncd\r\n", {{"ab\n", false}, {"cd\n", false}}},
      {"CR LF, last line open", "ab\r\ncd", {{"ab\n", false}, {"cd", true}}},
      {"a lone CR stays", "a\rb\n", {{"a\rb\n", false}}},
      {"CR CR LF keeps the first CR", "a\r\r\n", {{"a\r\n", false}}},
      {"a CR at the very end stays", "ab\r", {{"ab\r", true}}},
      {"empty lines", "\n\r\n", {{"\n", false}, {"\n", false}}},
      {"Ctrl-Z ends the file",
       "ab\ncd\x1A"
       "ef\n",
       {{"ab\n", false}, {"cd", true}}},
      {"Ctrl-Z after a line feed",
       "ab\n\x1A"
       "cd\n",
       {{"ab\n", false}}},
      {"a NUL ends a line's text",
       std::string("ab\0cd\nef\n", 9),
       {{"ab", false}, {"ef\n", false}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.data), c.reads) << c.name;
}

TEST(ImportTextSource, LongLinesArriveInPieces) {
  // With kLineChars, each read gives at most 511 characters, line feed included, as the cases
  // show.
  const std::string x511(511, 'x');
  const std::string x510(510, 'x');
  struct Case {
    const char* name;
    std::string data;
    std::vector<Read> reads;
  };
  // 1100 characters and an LF arrive as 511 + 511 + 78, with the LF on the last piece. A CR LF
  // whose LF falls past the limit still arrives as a lone LF in the next piece.
  const Case cases[] = {
      {"510 and LF fit", x510 + "\n", {{x510 + "\n", false}}},
      {"510 and CR LF fit", x510 + "\r\n", {{x510 + "\n", false}}},
      {"511 and LF: the LF comes alone", x511 + "\n", {{x511, false}, {"\n", false}}},
      {"511 and CR LF: the LF comes alone", x511 + "\r\n", {{x511, false}, {"\n", false}}},
      {"1100 characters",
       std::string(1100, 'y') + "\n",
       {{std::string(511, 'y'), false},
        {std::string(511, 'y'), false},
        {std::string(78, 'y') + "\n", false}}},
      // A read that stops at its limit has not tried to go past the last character.
      {"exactly 511 at the end", x511, {{x511, false}}},
      {"512 at the end", x511 + "z", {{x511, false}, {"z", true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.data), c.reads) << c.name;
  // kLogEqfLineChars allows 299 characters per read, so 300 q's and an LF arrive as 299, then
  // "q\n".
  EXPECT_EQ(ReadAll(std::string(300, 'q') + "\n", ImportTextSource::kLogEqfLineChars),
            (std::vector<Read>{{std::string(299, 'q'), false}, {"q\n", false}}));
}

// Lines that cross the source's internal reads, also with a reader that hands out one byte at a
// time.
class TrickleReader : public ByteReader {
 public:
  explicit TrickleReader(std::string_view data) : data_(data) {}
  // Gives one byte per call whatever n asks for, so every line and every CR LF pair is split
  // across reads.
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

TEST(ImportTextSource, ManyLinesAcrossReads) {
  std::string data;
  std::vector<std::string> expected;
  for (int i = 0; i < 20000; ++i) {
    // Line lengths vary with i % 37 and line ends alternate between LF and CR LF, so line ends
    // fall at many places within the source's internal reads.
    const std::string line =
        "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), '.');
    data += line + (i % 2 ? "\r\n" : "\n");
    expected.push_back(line + "\n");
  }
  for (bool trickle : {false, true}) {
    MemoryReader memory(data);
    TrickleReader slow(data);
    ByteReader& in = trickle ? static_cast<ByteReader&>(slow) : memory;
    ImportTextSource source(in);
    std::string_view line;
    std::size_t i = 0;
    while (source.ReadLine(ImportTextSource::kLineChars, line)) {
      // Stops before expected is indexed past its end if the source gives extra lines.
      ASSERT_LT(i, expected.size());
      ASSERT_EQ(line, expected[i]) << "line " << i << (trickle ? " trickled" : "");
      ++i;
    }
    EXPECT_EQ(i, expected.size());
  }
}

// The end-of-file rule that the importers rely on: after the last line of a file ending with a line
// feed the end is not yet met, and the next read yields nothing and leaves the buffer alone.
TEST(ImportTextSource, ReadIntoLeavesTheBufferAtTheEnd) {
  MemoryReader in("one\ntwo\n");
  ImportTextSource source(in);
  std::string line = "stale";
  EXPECT_TRUE(source.ReadLineInto(ImportTextSource::kLineChars, line));
  EXPECT_TRUE(source.ReadLineInto(ImportTextSource::kLineChars, line));
  EXPECT_EQ(line, "two\n");
  // After "two\n" the end is not yet met, because nothing has been read past it.
  EXPECT_FALSE(source.AtEnd());
  // The third read yields nothing and leaves "two\n" in place rather than clearing it.
  EXPECT_FALSE(source.ReadLineInto(ImportTextSource::kLineChars, line));
  EXPECT_EQ(line, "two\n");
  EXPECT_TRUE(source.AtEnd());
}

class FailingReader : public ByteReader {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
  // Read yields nothing and Failed is true; the source treats this as the end of the file and
  // gives no line.
  bool Failed() const override { return true; }
};

TEST(ImportTextSource, AReadErrorEndsTheFile) {
  FailingReader in;
  ImportTextSource source(in);
  std::string_view line;
  EXPECT_FALSE(source.ReadLine(ImportTextSource::kLineChars, line));
  EXPECT_TRUE(source.AtEnd());
}

}  // namespace
}  // namespace carteo
