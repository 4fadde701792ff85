#include "formats/text_source.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/import_test_support.h"

namespace carteo {
namespace {

using testing::TrickleReader;

// Every read until one yields nothing, with whether the end was met after it.
struct Read {
  std::string text;
  bool atEnd;
  bool operator==(const Read&) const = default;
};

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
  const std::string x511(511, 'x');
  const std::string x510(510, 'x');
  struct Case {
    const char* name;
    std::string data;
    std::vector<Read> reads;
  };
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
  EXPECT_EQ(ReadAll(std::string(300, 'q') + "\n", ImportTextSource::kLogEqfLineChars),
            (std::vector<Read>{{std::string(299, 'q'), false}, {"q\n", false}}));
}

// Lines that cross the source's internal reads, also with a reader that hands out one byte at a
// time.
TEST(ImportTextSource, ManyLinesAcrossReads) {
  std::string data;
  std::vector<std::string> expected;
  for (int i = 0; i < 20000; ++i) {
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
  EXPECT_FALSE(source.AtEnd());
  EXPECT_FALSE(source.ReadLineInto(ImportTextSource::kLineChars, line));
  EXPECT_EQ(line, "two\n");
  EXPECT_TRUE(source.AtEnd());
}

// Every text that ReadWholeLines gives until one yields nothing.
std::vector<Read> ReadAllWhole(ByteReader& in) {
  ImportTextSource source(in);
  std::vector<Read> reads;
  std::string_view text;
  while (source.ReadWholeLines(text)) reads.push_back({std::string(text), source.AtEnd()});
  EXPECT_TRUE(source.AtEnd());
  return reads;
}

TEST(ImportTextSource, WholeLines) {
  const std::string x600(600, 'x');
  struct Case {
    const char* name;
    std::string data;
    std::vector<Read> reads;
  };
  const Case cases[] = {
      {"lines in one text, CR LF as written", "ab\r\ncd\nef\r\n", {{"ab\r\ncd\nef\r\n", false}}},
      {"a last line without LF comes by itself", "ab\ncd", {{"ab\n", false}, {"cd", true}}},
      {"the line with a NUL comes by itself",
       std::string("ab\ncd\0x\nef\n", 11),
       {{"ab\n", false}, {"cd", false}, {"ef\n", false}}},
      {"a line longer than a read arrives in reads",
       x600 + "\nab\n",
       {{std::string(511, 'x'), false}, {std::string(89, 'x') + "\nab\n", false}}},
      {"Ctrl-Z ends the file",
       "ab\ncd\x1A"
       "ef\n",
       {{"ab\n", false}, {"cd", true}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    MemoryReader in(c.data);
    EXPECT_EQ(ReadAllWhole(in), c.reads) << c.name;
  }
}

// Whatever the lines and however the bytes arrive, whole lines hold the characters that reading
// line by line gives, CR LF aside. Lines of every length around the read limit and the internal
// reads, with NULs, lone CRs and CR LF.
TEST(ImportTextSource, WholeLinesHoldTheCharactersOfLineByLine) {
  std::mt19937 random(4711);
  const auto below = [&random](unsigned n) { return static_cast<std::size_t>(random() % n); };
  for (int round = 0; round < 20; ++round) {
    std::string data;
    const std::size_t lines = below(2) ? 1500 : 40;
    for (std::size_t i = 0; i < lines; ++i) {
      const std::size_t length = below(4) ? below(80) : 505 + below(20) + 511 * below(3);
      for (std::size_t k = 0; k < length; ++k) {
        const std::size_t pick = below(400);
        data += pick == 0 ? '\0' : pick == 1 ? '\r' : static_cast<char>('a' + pick % 26);
      }
      data += below(2) ? "\r\n" : "\n";
    }
    if (below(2)) data += "last line";
    const auto withoutCr = [](std::string text) {
      std::erase(text, '\r');
      return text;
    };
    std::string byLines;
    for (const Read& r : ReadAll(data)) byLines += r.text;
    for (bool trickle : {false, true}) {
      MemoryReader memory(data);
      TrickleReader slow(data);
      std::string whole;
      for (const Read& r : ReadAllWhole(trickle ? static_cast<ByteReader&>(slow) : memory)) {
        whole += r.text;
      }
      EXPECT_EQ(withoutCr(whole), withoutCr(byLines))
          << "round " << round << (trickle ? " trickled" : "");
    }
  }
}

class FailingReader : public ByteReader {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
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
