#include "formats/adif_importer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/import_test_support.h"

namespace carteo {
namespace {

using testing::Fixture;
using testing::Records;

struct Result {
  std::vector<std::string> records;
  std::vector<std::string> messages;
  std::vector<std::string> counts;
  bool completed = false;
};

Result Import(std::string_view data,
              ImportFilter filter = ImportOptions::AdifInitial().MakeFilter(),
              QSOList* into = nullptr) {
  QSOList local;
  QSOList& list = into ? *into : local;
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  RecordingMessages messages;
  Result r;
  r.completed = ImportAdif(source, filter, list, progress, messages);
  r.records = Records(list);
  r.messages = messages.texts;
  r.counts = progress.texts;
  return r;
}

ImportFilter AnySent() {
  ImportFilter f;
  f.sentChoice = '*';
  return f;
}

TEST(AdifReader, TagsNamesAndLengths) {
  struct Case {
    const char* name;
    const char* data;
    const char* tagName;
    int fieldLength;
  };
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
    EXPECT_EQ(r.fieldLength, c.fieldLength) << c.name;
  }
}

TEST(AdifReader, EndOfFileInsideOrBeforeATag) {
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
    const std::string data =
        "<" + std::string(static_cast<std::size_t>(length), 'a') + ":3>abc<EOR>";
    MemoryReader in(data);
    ImportTextSource source(in);
    AdifReader r(source);
    r.Reset();
    ASSERT_TRUE(r.ReadTag()) << length;
    // The characters between the brackets are the name, ':' and '3'.
    const std::size_t inner = static_cast<std::size_t>(length) + 2;
    const std::size_t kept = inner < 117 ? inner : 117;
    EXPECT_EQ(r.RawTag().size(), kept + 2) << length;
    EXPECT_EQ(r.RawTag().back(), '>') << length;
    EXPECT_LE(r.TagName().size(), 117u) << length;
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
  MemoryReader in("<CALL:9>K1A");
  ImportTextSource source(in);
  AdifReader r(source);
  r.Reset();
  ASSERT_TRUE(r.ReadTag());
  AdifValue value;
  EXPECT_FALSE(r.ReadValue(value)) << "the file ends inside the value";
}

TEST(ImportAdif, FieldsOfARecord) {
  struct Case {
    const char* name;
    std::string record;  // the fields before <EOR>
    std::string stored;  // call|date|time|freqMode|power|report, or "" for nothing stored
  };
  const Case cases[] = {
      {"all nine fields",
       "<CALL:5>K1ABC<QSO_DATE:8>20020315<TIME_ON:6>123430<FREQ:6>14.025<MODE:2>CW"
       "<RST_SENT:3>599<TX_PWR:3>100<QSL_SENT:1>N",
       "K1ABC|15-Mar-02|12:35|14.025 CW|100|599"},
      {"TIME_ON of four", "<TIME_ON:4>1234", "||12:34| | |"},
      {"TIME_ON 123429", "<TIME_ON:6>123429", "||12:34| | |"},
      {"TIME_ON 125945", "<TIME_ON:6>125945", "||13:00| | |"},
      {"TIME_ON 235930, date kept", "<QSO_DATE:8>20020315<TIME_ON:6>235930",
       "|15-Mar-02|24:00| | |"},
      {"TIME_ON of five kept", "<TIME_ON:5>12345", "||12345| | |"},
      {"month 13 kept", "<QSO_DATE:8>20021301", "|20021301|| | |"},
      {"date of six kept", "<QSO_DATE:6>020315", "|020315|| | |"},
      {"FREQ before BAND", "<FREQ:6>14.025<BAND:3>20M<MODE:2>CW", "|||14.025 CW| |"},
      {"BAND before FREQ", "<BAND:3>20M<FREQ:6>14.025<MODE:2>CW", "|||14.025 CW| |"},
      {"BAND alone", "<BAND:3>20M<MODE:2>CW", "|||20M CW| |"},
      {"no MODE", "<FREQ:6>14.025", "|||14.025 | |"},
      {"no FREQ nor BAND", "<MODE:2>CW", "||| CW| |"},
      {"CALL without a length", "<CALL>K1ABC", "||| | |"},
      {"CALL with a data type", "<CALL:6:S>K1ABCD", "K1ABCD||| | |"},
      {"long call cut to 19", "<CALL:25>ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS||| | |"},
      // 79 characters are read, the rest is skipped on the way to the next '<'.
      {"value declared with 100 characters", "<CALL:100>" + std::string(100, 'Q'),
       std::string(19, 'Q') + "||| | |"},
      {"empty QSL_SENT counts as N", "<CALL:2>K1<QSL_SENT:0>", "K1||| | |"},
      {"QSL_SENT Y is filtered out", "<CALL:2>K1<QSL_SENT:1>Y", ""},
      {"lower-case tag names", "<call:2>K1<Mode:2>CW", "K1||| CW| |"},
      {"unknown fields skipped", "<NAME:3>Bob<CALL:2>K1<GRIDSQUARE:4>FN42", "K1||| | |"},
      {"names that only begin like a field's are other fields",
       "<CALLSIGN:3>ABC<CAL:3>DEF<QSO_DATE_OFF:8>20020316<CALL:2>K1<EORX><MODE:2>CW",
       "K1||| CW| |"},
      {"a high byte takes one more character",
       "<CALL:4>K\xC4"
       "1AB",
       "K1AB||| | |"},
  };
  for (const Case& c : cases) {
    const Result r = Import("<EOH>" + c.record + "<EOR>");
    std::vector<std::string> expected;
    if (!c.stored.empty()) expected.push_back(c.stored);
    EXPECT_EQ(r.records, expected) << c.name;
    EXPECT_TRUE(r.messages.empty()) << c.name;
    EXPECT_TRUE(r.completed) << c.name;
  }
}

TEST(ImportAdif, QslSentChoices) {
  const std::string data =
      "<EOH><CALL:1>A<QSL_SENT:1>N<EOR><CALL:1>B<QSL_SENT:1>P<EOR><CALL:1>C<QSL_SENT:1>Y<EOR>"
      "<CALL:1>D<EOR>";
  struct Case {
    char choice;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{'N', {"A", "D"}}, Case{'P', {"B"}}, Case{'*', {"A", "B", "C", "D"}}}) {
    ImportFilter f;
    f.sentChoice = c.choice;
    std::vector<std::string> calls;
    for (const std::string& rec : Import(data, f).records) calls.push_back(rec.substr(0, 1));
    EXPECT_EQ(calls, c.calls) << c.choice;
  }
}

TEST(ImportAdif, CountLineAfterEveryRecordEndAlsoFilteredOnes) {
  const Result r = Import("<EOH><CALL:1>A<EOR><CALL:1>B<QSL_SENT:1>Y<EOR><CALL:1>C<EOR>");
  EXPECT_EQ(r.counts, (std::vector<std::string>{"1 QSOs in memory.", "1 QSOs in memory.",
                                                "2 QSOs in memory."}));
}

TEST(ImportAdif, Fixtures) {
  const std::string kK1abc = "K1ABC|15-Mar-02|12:35|14.025 CW|100|599";
  const std::string kW1aw = "W1AW|16-Mar-02|09:05|40M SSB| |59";
  const std::string kDl1xy = "DL1XY|17-Mar-02|24:00|7.015 CW| |579";
  struct Case {
    const char* file;
    ImportFilter filter;
    std::vector<std::string> records;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"adif_crlf.adi", AnySent(), {kK1abc, kW1aw, kDl1xy}, {}},
      {"adif_lf_no_final_lf.adi", AnySent(), {kK1abc, kW1aw, kDl1xy}, {}},
      {"adif_crlf.adi", ImportOptions::AdifInitial().MakeFilter(), {kK1abc, kW1aw}, {}},
      {"adif_no_header.adi",
       AnySent(),
       {"K1ABC|15-Mar-02|12:34| CW| |", "W1AW|16-Mar-02|13:00| SSB| |"},
       {}},
      // The comment's '<' starts a false tag that runs to the CALL tag's '>': the call is lost.
      {"adif_comment_lt.adi", AnySent(), {"||| CW| |", "W1AW||| SSB| |"}, {}},
      {"adif_value_split.adi", AnySent(), {"K1ABCD||| CW| |"}, {}},
      {"adif_eof_for_eor.adi", AnySent(), {"K1ABC||| CW| |", "W1AW||| SSB| |"}, {}},
      // EOF right after the last EOR ends one more record, built from the start values.
      {"adif_eof_after_eor.adi", AnySent(), {"K1ABC||| CW| |", "||| | |"}, {}},
      {"adif_truncated_value.adi",
       AnySent(),
       {"K1ABC||| CW| |"},
       {"Bad or corrupted ADI file (2)"}},
      {"adif_no_eoh.adi", AnySent(), {}, {"Invalid ADIF file (1)"}},
  };
  for (const Case& c : cases) {
    const Result r = Import(Fixture(c.file), c.filter);
    EXPECT_EQ(r.records, c.records) << c.file;
    EXPECT_EQ(r.messages, c.messages) << c.file;
    EXPECT_EQ(r.completed, c.messages.empty()) << c.file;
  }
}

TEST(ImportAdif, HeaderRules) {
  struct Case {
    const char* name;
    const char* data;
    std::vector<std::string> records;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"empty file", "", {}, {"Invalid ADIF file (1)"}},
      {"text only", "hello\r\n", {}, {"Invalid ADIF file (1)"}},
      {"records after a header are read", "x<EOH><CALL:1>A<EOR>", {"A||| | |"}, {}},
      {"header tags before EOH are skipped",
       "x<CALL:1>Z<EOR><eoh><CALL:1>A<EOR>",
       {"A||| | |"},
       {}},
      // A file that begins with '<' has no header: an EOH there is just another tag.
      {"EOH in a header-less file", "<ADIF_VER:1>3<EOH><CALL:1>A<EOR>", {"A||| | |"}, {}},
      {"leading blank line then '<'", "\r\n<CALL:1>A<EOR>", {"A||| | |"}, {}},
      {"fields after the last record end", "<EOH><CALL:1>A<EOR><CALL:1>B", {"A||| | |"}, {}},
      {"end of file inside a tag", "<EOH><CALL:1>A<EOR><CA", {"A||| | |"}, {}},
  };
  for (const Case& c : cases) {
    const Result r = Import(c.data, AnySent());
    EXPECT_EQ(r.records, c.records) << c.name;
    EXPECT_EQ(r.messages, c.messages) << c.name;
  }
}

TEST(ImportAdif, StopsAtAFullListAtTheNextTag) {
  std::string data = "<EOH>";
  for (int i = 0; i < 1200; ++i)
    data += "<CALL:4>K" + std::to_string(1000 + i).substr(1) + "<EOR>\r\n";
  QSOList list;
  const Result r = Import(data, AnySent(), &list);
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.counts.size(), 1000u);

  QSOList full;
  testing::FillList(full, 1000);
  const Result none = Import(data, AnySent(), &full);
  EXPECT_EQ(full.Count(), 1000);
  EXPECT_TRUE(none.counts.empty());
}

TEST(ImportAdif, DateFilterAndRange) {
  std::string data = "<EOH>";
  for (int day = 10; day <= 20; ++day) {
    data += "<CALL:2>D" + std::to_string(day % 10) + "<QSO_DATE:8>200203" + std::to_string(day) +
            "<EOR>";
  }
  ImportOptions o = ImportOptions::AdifInitial();
  o.m_dateOn = 1;
  o.m_year = 2002;
  o.m_month = 3;
  o.m_day = 15;
  o.m_rangeOn = 1;
  o.m_rangeFrom = 2;
  o.m_rangeTo = 3;
  const Result r = Import(data, o.MakeFilter());
  // Days 15 to 20 pass the date test; the 2nd and 3rd of them are days 16 and 17.
  EXPECT_EQ(r.records, (std::vector<std::string>{"D6|16-Mar-02|| | |", "D7|17-Mar-02|| | |"}));
}

}  // namespace
}  // namespace carteo
