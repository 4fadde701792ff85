/*
 * Checks AdifReader one behaviour at a time on short hand-made inputs: how a tag's name and
 * declared length are read, where reading a tag fails at the end, the cap on how much of a tag is
 * kept, which characters a value skips, and the file offset reported after each tag. Each case
 * wraps a MemoryReader over its bytes in an ImportTextSource, builds the reader on it and calls
 * Reset before the first read. TagEnds gathers offsets for the offset test, also from sources
 * opened partway into a file.
 */
#include "formats/adif_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/import_test_support.h"

namespace carteo {
namespace {

TEST(AdifReader, TagsNamesAndLengths) {
  struct Case {
    const char* name;
    const char* data;
    const char* tagName;
    int fieldLength;
  };
  // Names come out in upper case and end at the first ':' or at '>'; a data type after a second
  // ':' leaves the length alone, and characters a read skips, a line end or a high byte, vanish
  // from the name.
  const Case cases[] = {
      {"plain", "<CALL:5>", "CALL", 5},
      {"lower case", "<eor>", "EOR", 0},
      {"mixed case", "<Eor>", "EOR", 0},
      {"data type", "<CALL:6:S>", "CALL", 6},
      {"no digits", "<CALL:>", "CALL", 0},
      {"blank before digits", "<CALL: 7>", "CALL", 7},
      {"text before the tag is skipped", "junk text <MODE:2>", "MODE", 2},
      {"tag across a line end", "<QSO_\r\nDATE:8>", "QSO_DATE", 8},
      {"high bytes in a tag are skipped", "<CA\xE9LL:3>", "CALL", 3},
  };
  for (const Case& c : cases) {
    MemoryReader in(c.data);
    ImportTextSource source(in);
    AdifReader r(source);
    r.Reset();
    ASSERT_TRUE(r.ReadTag()) << c.name;
    EXPECT_EQ(r.TagName(), c.tagName) << c.name;
    EXPECT_EQ(r.FieldLength(), c.fieldLength) << c.name;
  }
}

TEST(AdifReader, EndOfFileInsideOrBeforeATag) {
  // Fails both when no '<' ever comes and when the end comes before the closing '>'.
  for (const char* data : {"", "no tag at all", "<CALL:5", "<"}) {
    MemoryReader in(data);
    ImportTextSource source(in);
    AdifReader r(source);
    r.Reset();
    EXPECT_FALSE(r.ReadTag()) << data;
  }
}

TEST(AdifReader, ALongTagNeverOverrunsItsBuffer) {
  for (int length : {116, 117, 118, 500, 5000}) {
    std::string data = "<";
    data.append(static_cast<std::size_t>(length), 'a').append(":3>abc<EOR>");
    MemoryReader in(data);
    ImportTextSource source(in);
    AdifReader r(source);
    r.Reset();
    ASSERT_TRUE(r.ReadTag()) << length;
    // The characters between the brackets are the name, ':' and '3'.
    const std::size_t inner = static_cast<std::size_t>(length) + 2;
    // At most 117 characters between the brackets are kept: for 116 that is 118 cut to 117, and
    // for 500 or 5000 the colon and 3 are cut off as well.
    const std::size_t kept = inner < 117 ? inner : 117;
    // Two more for '<' and '>', the '>' kept even when the middle is cut.
    EXPECT_EQ(r.RawTag().size(), kept + 2) << length;
    EXPECT_EQ(r.RawTag().back(), '>') << length;
    EXPECT_LE(r.TagName().size(), 117u) << length;
    // The unread value abc is passed over as text before the next '<', and the cut must not have
    // swallowed that tag.
    ASSERT_TRUE(r.ReadTag()) << length;
    EXPECT_EQ(r.TagName(), "EOR") << "the next tag is read whole after a long one, " << length;
  }
}

TEST(AdifReader, ValuesSkipControlCharactersAndHighBytes) {
  struct Case {
    const char* name;
    std::string data;
    std::string value;
  };
  // A tab, a line end or a high byte is skipped without counting toward the length, so later
  // characters fill the count; a length of 100 yields only the first 79.
  const Case cases[] = {
      {"plain", "<CALL:5>K1ABC", "K1ABC"},
      {"split by a line end", "<CALL:6>K1A\r\nBCD", "K1ABCD"},
      {"a tab is not counted", "<CALL:4>K1\tAB", "K1AB"},
      {"a high byte is lost and one more taken",
       "<CALL:4>K\xC4"
       "1AB",
       "K1AB"},
      {"no length gives an empty value", "<CALL>K1ABC", ""},
      {"100 declared, 79 read", "<COMMENT:100>" + std::string(100, 'c'), std::string(79, 'c')},
  };
  for (const Case& c : cases) {
    MemoryReader in(c.data);
    ImportTextSource source(in);
    AdifReader r(source);
    r.Reset();
    ASSERT_TRUE(r.ReadTag()) << c.name;
    AdifValue value;
    ASSERT_TRUE(r.ReadValue(value)) << c.name;
    EXPECT_EQ(value.view(), c.value) << c.name;
  }
  // A declared length of 9 with only three characters left makes the value read fail.
  MemoryReader in("<CALL:9>K1A");
  ImportTextSource source(in);
  AdifReader r(source);
  r.Reset();
  ASSERT_TRUE(r.ReadTag());
  AdifValue value;
  EXPECT_FALSE(r.ReadValue(value)) << "the file ends inside the value";
}

// Reads every tag from where `source` stands: the file offsets of their '>'.
std::vector<std::uint64_t> TagEnds(ImportTextSource& source) {
  AdifReader r(source);
  r.Reset();
  std::vector<std::uint64_t> ends;
  while (r.ReadTag()) ends.push_back(r.Offset());
  return ends;
}

TEST(AdifReader, OffsetsAreThoseOfTheFileAlsoFromAReaderStartedInside) {
  // Forty tag pairs with second names of 1 to 23 characters, so the '>' positions fall at varied
  // points along one long line, ended by the given line end.
  const auto longLine = [](const char* eol) {
    std::string s;
    for (int i = 0; i < 40; ++i) {
      s += "<QSO_DATE:8><Q" + std::string(static_cast<std::size_t>(i % 23), 'x') + ">";
    }
    return s + eol;
  };
  // Tags and nothing else, so every '>' ends the tag of the '<' before it.
  const std::string plain[] = {
      "<EOH>\n<CALL:2><EOR>\n<A>\n",
      "<EOH>\r\n<CALL:2>\r\n<E\r\nOR>\r\n\r\n<A_VERY_LONG_TAG_NAME:1>\r\n<B>",
      longLine("\n") + "<EOR>\n" + longLine("\n") + longLine("\n"),
      longLine("\r\n") + "<EOR>\r\n" + longLine("\r\n") + longLine("\r\n"),
  };
  for (const std::string& data : plain) {
    std::vector<std::uint64_t> all, starts;
    // With only tags in the data, the k-th '<' and the k-th '>' belong to the same tag.
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i] == '<') starts.push_back(i);
      if (data[i] == '>') all.push_back(i);
    }
    MemoryReader in(data);
    ImportTextSource source(in);
    EXPECT_EQ(TagEnds(source), all) << data;
    // Opens a reader at every offset up to and including the end; the source is given that
    // starting offset so its offsets stay those of the whole file.
    for (std::uint64_t at = 0; at <= data.size(); ++at) {
      const std::unique_ptr<ByteReader> inside = in.OpenAt(at);
      ImportTextSource part(*inside, at);
      const std::size_t lf = data.find('\n', at);
      std::vector<std::uint64_t> after;
      for (std::size_t t = 0; t < all.size(); ++t) {
        // A source started inside skips past the next line feed first, so only tags whose '<' lies
        // after it are expected; a tag split by that line feed, like the one around E and OR, is
        // lost whole.
        if (lf != std::string::npos && starts[t] > lf) after.push_back(all[t]);
      }
      // Reports whether a line feed was found; when none was, no tag follows.
      EXPECT_EQ(part.SkipPastLineFeed(), lf != std::string::npos) << at;
      EXPECT_EQ(TagEnds(part), after) << data << " from " << at;
    }
  }
  // A NUL ends what a read gives; Ctrl-Z ends the file.
  constexpr char kCut[] = "<A>\0<B>\n<C>\x1A<D>\n<E>";
  constexpr char kCutCrLf[] = "<A>\r\n<B>\0<C>\r\n<D>";
  // Built with sizeof minus 1 so the embedded NUL bytes stay and only the terminator goes;
  // building from the pointer alone would stop at the first NUL.
  const struct {
    std::string data;
    std::vector<std::uint64_t> ends;
  } cuts[] = {{std::string(kCut, sizeof kCut - 1), {2, 10}},
              {std::string(kCutCrLf, sizeof kCutCrLf - 1), {2, 7, 16}}};
  // Traced: in the first data the NUL drops <B>, <C> ends at 10 and the Ctrl-Z drops <D> and <E>;
  // in the second the NUL drops <C>, and <D> on the next line ends at 16.
  for (const auto& c : cuts) {
    MemoryReader in(c.data);
    ImportTextSource source(in);
    EXPECT_EQ(TagEnds(source), c.ends) << c.data;
  }
}

}  // namespace
}  // namespace carteo
