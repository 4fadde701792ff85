/*
 * Drives the ADIF importer over in-memory text and checks the QSO list, the import report and the
 * progress lines it leaves. Every run goes through Import. It wraps the text in a MemoryReader and
 * an ImportTextSource, calls Recognize and then Read, and flattens the list with Records into
 * call|date|time|freqMode|power|report strings. The cases cover field conversion and cutting, the
 * QSL-sent choice, headers, the 1000-record list limit, the date filter and range, and skipped
 * doubles.
 */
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
  std::vector<std::string> counts;
  ImportReport report;
};

// The default filter is the one the ADIF options start with; the cases show it dropping records
// whose QSL_SENT is Y. Tests that prefill the list or inspect it afterwards pass their own list as
// into.
Result Import(std::string_view data,
              ImportFilter filter = ImportOptions::AdifInitial().MakeFilter(),
              QsoList* into = nullptr) {
  QsoList local;
  QsoList& list = into ? *into : local;
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  Result r;
  AdifImporter importer(filter);
  // Recognize is expected to accept any input, empty text included, so every error checked below
  // comes from Read.
  EXPECT_EQ(importer.Recognize(source), ImportError::kNone) << "ADIF decides nothing up front";
  r.report = importer.Read(source, list, progress);
  r.records = Records(list);
  r.counts = progress.texts;
  return r;
}

// '*' lets every QSL_SENT value through, Y included.
ImportFilter AnySent() {
  ImportFilter f;
  f.sentChoice = '*';
  return f;
}

TEST(AdifImporter, FieldsOfARecord) {
  struct Case {
    const char* name;
    std::string record;  // the fields before <EOR>
    std::string stored;  // call|date|time|freqMode|power|report, or "" for nothing stored
  };
  // Dates are stored as d-Mon-yy. Times are rounded to the minute, with 30 seconds rounding up:
  // 123430 gives 12:35, 125945 gives 13:00, and 235930 gives 24:00 on the same date. Frequency or
  // band and mode are joined by a blank, and calls are cut to 19 characters. A refused date or
  // time is kept as read. A missing power stores a blank, and a missing report stores nothing.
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
      // A submode names the mode a card shows, in either order and letter case, cut with the
      // frequency to 19 characters; SSB's submodes are its sidebands.
      {"SUBMODE after MODE", "<FREQ:5>7.074<MODE:4>MFSK<SUBMODE:3>FT4", "|||7.074 FT4| |"},
      {"SUBMODE before MODE", "<submode:5>PSK31<BAND:3>20M<Mode:3>PSK", "|||20M PSK31| |"},
      {"empty SUBMODE", "<BAND:3>20M<MODE:4>MFSK<SUBMODE:0>", "|||20M MFSK| |"},
      {"SUBMODE without MODE", "<BAND:3>20M<SUBMODE:3>JS8", "|||20M JS8| |"},
      {"SSB keeps its name", "<BAND:3>20M<MODE:3>SSB<SUBMODE:3>USB", "|||20M SSB| |"},
      {"ssb keeps its name", "<BAND:3>40M<SUBMODE:3>LSB<MODE:3>ssb", "|||40M ssb| |"},
      {"a long SUBMODE is cut with the frequency",
       "<FREQ:9>14.074000<MODE:4>MFSK<SUBMODE:12>FST4W-120-AB", "|||14.074000 FST4W-120| |"},
      {"a high byte takes one more character",
       "<CALL:4>K\xC4"
       "1AB",
       "K1AB||| | |"},
  };
  for (const Case& c : cases) {
    const Result r = Import("<EOH>" + c.record + "<EOR>");
    std::vector<std::string> expected;
    // An empty expected text means the filter left the record out, so neither the list nor
    // appended grows.
    if (!c.stored.empty()) expected.push_back(c.stored);
    EXPECT_EQ(r.records, expected) << c.name;
    EXPECT_EQ(r.report.appended, static_cast<int>(expected.size())) << c.name;
    EXPECT_EQ(r.report.error, ImportError::kNone) << c.name;
  }
}

// The rows show letter case counting and "Req" passing as R; H's "q" passes no letter choice. D,
// which has no QSL_SENT, passes as N.
TEST(AdifImporter, QslSentChoices) {
  const std::string data =
      "<EOH><CALL:1>A<QSL_SENT:1>N<EOR><CALL:1>B<QSL_SENT:1>P<EOR><CALL:1>C<QSL_SENT:1>Y<EOR>"
      "<CALL:1>D<EOR><CALL:1>E<QSL_SENT:1>R<EOR><CALL:1>F<QSL_SENT:1>Q<EOR>"
      "<CALL:1>G<QSL_SENT:3>Req<EOR><CALL:1>H<QSL_SENT:1>q<EOR>";
  struct Case {
    char choice;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{'N', {"A", "D"}},
                        {'P', {"B"}},
                        {'R', {"E", "G"}},
                        {'Q', {"F"}},
                        {'*', {"A", "B", "C", "D", "E", "F", "G", "H"}}};
  for (const Case& c : cases) {
    ImportFilter f;
    f.sentChoice = c.choice;
    std::vector<std::string> calls;
    for (const std::string& rec : Import(data, f).records) calls.push_back(rec.substr(0, 1));
    EXPECT_EQ(calls, c.calls) << c.choice;
  }
}

// A progress line follows every record end, even a filtered one, and gives the list's size at that
// moment, so B repeats the count of 1.
TEST(AdifImporter, CountLineAfterEveryRecordEndAlsoFilteredOnes) {
  const Result r = Import("<EOH><CALL:1>A<EOR><CALL:1>B<QSL_SENT:1>Y<EOR><CALL:1>C<EOR>");
  EXPECT_EQ(r.counts, (std::vector<std::string>{"1 QSOs in memory.", "1 QSOs in memory.",
                                                "2 QSOs in memory."}));
}

TEST(AdifImporter, Fixtures) {
  const std::string kK1abc = "K1ABC|15-Mar-02|12:35|14.025 CW|100|599";
  const std::string kW1aw = "W1AW|16-Mar-02|09:05|40M SSB| |59";
  const std::string kDl1xy = "DL1XY|17-Mar-02|24:00|7.015 CW| |579";
  struct Case {
    const char* file;
    ImportFilter filter;
    std::vector<std::string> records;
    ImportError error;
  };
  const Case cases[] = {
      {"adif_crlf.adi", AnySent(), {kK1abc, kW1aw, kDl1xy}, ImportError::kNone},
      {"adif_lf_no_final_lf.adi", AnySent(), {kK1abc, kW1aw, kDl1xy}, ImportError::kNone},
      {"adif_crlf.adi",
       ImportOptions::AdifInitial().MakeFilter(),
       {kK1abc, kW1aw},
       ImportError::kNone},
      {"adif_no_header.adi",
       AnySent(),
       {"K1ABC|15-Mar-02|12:34| CW| |", "W1AW|16-Mar-02|13:00| SSB| |"},
       ImportError::kNone},
      // The comment's '<' starts a false tag that runs to the CALL tag's '>': the call is lost.
      {"adif_comment_lt.adi", AnySent(), {"||| CW| |", "W1AW||| SSB| |"}, ImportError::kNone},
      {"adif_value_split.adi", AnySent(), {"K1ABCD||| CW| |"}, ImportError::kNone},
      {"adif_eof_for_eor.adi", AnySent(), {"K1ABC||| CW| |", "W1AW||| SSB| |"}, ImportError::kNone},
      // EOF right after the last EOR ends one more record, built from the start values.
      {"adif_eof_after_eor.adi", AnySent(), {"K1ABC||| CW| |", "||| | |"}, ImportError::kNone},
      {"adif_truncated_value.adi", AnySent(), {"K1ABC||| CW| |"}, ImportError::kAdifValueCut},
      {"adif_no_eoh.adi", AnySent(), {}, ImportError::kAdifHeaderUnended},
  };
  // A value cut short by the end of the file gives kAdifValueCut, yet the records ended before it
  // stay stored.
  for (const Case& c : cases) {
    const Result r = Import(Fixture(c.file), c.filter);
    EXPECT_EQ(r.records, c.records) << c.file;
    EXPECT_EQ(r.report.appended, static_cast<int>(c.records.size())) << c.file;
    EXPECT_EQ(r.report.error, c.error) << c.file;
  }
}

// Text before the first tag is a header that needs an EOH, in any letter case. Tags inside the
// header, even a CALL with its EOR, are not records. Without an EOH nothing is stored and the
// error is kAdifHeaderUnended. Here B, left without a record end, and a tag cut by the end of the
// file are dropped with no error.
TEST(AdifImporter, HeaderRules) {
  struct Case {
    const char* name;
    const char* data;
    std::vector<std::string> records;
    ImportError error;
  };
  const Case cases[] = {
      {"empty file", "", {}, ImportError::kAdifHeaderUnended},
      {"text only", "hello\r\n", {}, ImportError::kAdifHeaderUnended},
      {"records after a header are read", "x<EOH><CALL:1>A<EOR>", {"A||| | |"}, ImportError::kNone},
      {"header tags before EOH are skipped",
       "x<CALL:1>Z<EOR><eoh><CALL:1>A<EOR>",
       {"A||| | |"},
       ImportError::kNone},
      // A file that begins with '<' has no header: an EOH there is just another tag.
      {"EOH in a header-less file",
       "<ADIF_VER:1>3<EOH><CALL:1>A<EOR>",
       {"A||| | |"},
       ImportError::kNone},
      {"leading blank line then '<'", "\r\n<CALL:1>A<EOR>", {"A||| | |"}, ImportError::kNone},
      {"fields after the last record end",
       "<EOH><CALL:1>A<EOR><CALL:1>B",
       {"A||| | |"},
       ImportError::kNone},
      {"end of file inside a tag", "<EOH><CALL:1>A<EOR><CA", {"A||| | |"}, ImportError::kNone},
  };
  for (const Case& c : cases) {
    const Result r = Import(c.data, AnySent());
    EXPECT_EQ(r.records, c.records) << c.name;
    EXPECT_EQ(r.report.error, c.error) << c.name;
  }
}

// Each call is K plus the last three digits of 1000 + i, so the first 1000 records, K000 to K999,
// differ and none is skipped as a double. Reading stops once the list holds 1000, with no error
// and one progress line per stored record.
TEST(AdifImporter, StopsAtAFullListAtTheNextTag) {
  std::string data = "<EOH>";
  for (int i = 0; i < 1200; ++i)
    data += "<CALL:4>K" + std::to_string(1000 + i).substr(1) + "<EOR>\r\n";
  QsoList list;
  const Result r = Import(data, AnySent(), &list);
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(r.report.appended, 1000);
  EXPECT_EQ(r.report.error, ImportError::kNone);
  EXPECT_EQ(r.counts.size(), 1000u);

  // A list already full takes nothing and produces no progress line.
  QsoList full;
  testing::FillList(full, 1000);
  const Result none = Import(data, AnySent(), &full);
  EXPECT_EQ(full.Count(), 1000);
  EXPECT_EQ(none.report.appended, 0);
  EXPECT_TRUE(none.counts.empty());
}

TEST(AdifImporter, DateFilterAndRange) {
  std::string data = "<EOH>";
  // Days 10 to 20 of March 2002; each call is D plus the day's last digit, so day 16 gives D6.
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
  // Days 10 to 14 by the date, 15 and 18 to 20 by the range.
  EXPECT_EQ(r.report.filtered, 9);
}

TEST(AdifImporter, CountsTheRecordsTheFilterLeftOutUntilTheListIsFull) {
  // Two records a day: one sent 'N', one sent 'Y'.
  std::string data = "<EOH>";
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    data += "<CALL:2>N" + n + "<QSL_SENT:1>N<EOR><CALL:2>Y" + n + "<QSL_SENT:1>Y<EOR>";
  }
  struct Case {
    const char* name;
    int prefilled;
    int appended, filtered;
  };
  const Case cases[] = {
      {"room for all", 0, 10, 10},
      // The list fills with N2: the records after it are not read, so not counted.
      {"room for three", 997, 3, 2},
      {"a full list", 1000, 0, 0},
  };
  // FillList leaves 1000 minus prefilled places. With 997 the places go to N0, N1 and N2, and only
  // Y0 and Y1 are filtered between them.
  for (const Case& c : cases) {
    QsoList list;
    testing::FillList(list, c.prefilled);
    const Result r = Import(data, ImportOptions::AdifInitial().MakeFilter(), &list);
    EXPECT_EQ(r.report.appended, c.appended) << c.name;
    EXPECT_EQ(r.report.filtered, c.filtered) << c.name;
  }
}

// A double matches the call (letter case aside), date, time and frequency-mode, whatever the
// report. W1's second copy is sent Y, so the filter drops it before the double test and it does
// not count as skipped.
TEST(AdifImporter, DoublesAreSkippedAfterTheFilterAndItsRange) {
  // The same contact three times, the call's letter case and the report aside, and two others.
  const std::string a = "<QSO_DATE:8>20020315<TIME_ON:4>1234<FREQ:6>14.025<MODE:2>CW";
  const std::string data = "<EOH><CALL:4>K1AB" + a + "<RST_SENT:3>599<EOR><CALL:4>k1ab" + a +
                           "<RST_SENT:3>579<EOR><CALL:2>W1" + a + "<EOR><CALL:4>K1Ab" + a +
                           "<EOR><CALL:2>W1" + a + "<QSL_SENT:1>Y<EOR><CALL:2>W2" + a + "<EOR>";
  struct Case {
    const char* name;
    int rangeFrom, rangeTo;  // 0: no range
    std::vector<std::string> calls;
    int skipped;
  };
  const Case cases[] = {
      {"no range", 0, 0, {"K1AB", "W1", "W2"}, 2},
      // The range numbers the records that pass the QSL-sent test, doubles included.
      {"range 2 to 3", 2, 3, {"k1ab", "W1"}, 0},
      {"range 2 to 4", 2, 4, {"k1ab", "W1"}, 1},
      {"range 4 to 5", 4, 5, {"K1Ab", "W2"}, 0},
  };
  // Traced for range 2 to 4: the records passing the QSL-sent test are K1AB, k1ab, W1, K1Ab and
  // W2, numbered 1 to 5. Numbers 2 to 4 take k1ab, W1 and K1Ab. K1Ab is a double of the stored
  // k1ab, so skipped is 1.
  for (const Case& c : cases) {
    ImportOptions o = ImportOptions::AdifInitial();
    o.m_rangeOn = c.rangeFrom > 0;
    o.m_rangeFrom = c.rangeFrom;
    o.m_rangeTo = c.rangeTo;
    const Result r = Import(data, o.MakeFilter());
    std::vector<std::string> calls;
    for (const std::string& rec : r.records) calls.push_back(rec.substr(0, rec.find('|')));
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(r.report.appended, static_cast<int>(c.calls.size())) << c.name;
    EXPECT_EQ(r.report.skipped, c.skipped) << c.name;
  }
}

// Doubles are judged on the texts as stored. The 20-character call is cut to 19 and matches the
// held one, letter case aside. Its 123410 rounds to 12:34, so the first record is skipped, while
// 123440 rounds to 12:35 and is kept. Mode "cw" makes a new contact. MFSK with submode CW stores
// "14.025 CW" and is skipped, giving 2.
TEST(AdifImporter, DoublesAreTheTextsTheListStores) {
  QsoList list;
  // Held before: 20 characters of call, stored as 19; a time of 12:34 from 123429.
  list.Append({"ABCDEFGHIJKLMNOPQRST", "15-Mar-02", "12:34", "14.025 CW", "5", "5"});
  const std::string data =
      "<EOH><CALL:20>abcdefghijklmnopqrsX<QSO_DATE:8>20020315<TIME_ON:6>123410"
      "<FREQ:6>14.025<MODE:2>CW<EOR>"
      "<CALL:20>abcdefghijklmnopqrsX<QSO_DATE:8>20020315<TIME_ON:6>123440"
      "<FREQ:6>14.025<MODE:2>CW<EOR>"
      "<CALL:2>K1<QSO_DATE:8>20020315<TIME_ON:4>1234<FREQ:6>14.025<MODE:2>CW<EOR>"
      "<CALL:2>K1<QSO_DATE:8>20020315<TIME_ON:4>1234<FREQ:6>14.025<MODE:2>cw<EOR>"
      "<CALL:2>K1<QSO_DATE:8>20020315<TIME_ON:4>1234<FREQ:6>14.025<MODE:4>MFSK<SUBMODE:2>CW<EOR>";
  const Result r = Import(data, AnySent(), &list);
  EXPECT_EQ(r.records, (std::vector<std::string>{
                           "ABCDEFGHIJKLMNOPQRS|15-Mar-02|12:34|14.025 CW|5|5",
                           "abcdefghijklmnopqrs|15-Mar-02|12:35|14.025 CW| |",
                           "K1|15-Mar-02|12:34|14.025 CW| |", "K1|15-Mar-02|12:34|14.025 cw| |"}));
  EXPECT_EQ(r.report.skipped, 2);
}

}  // namespace
}  // namespace carteo
