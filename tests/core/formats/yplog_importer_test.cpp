/*
 * Checks the YPLog label importer. Recognize accepts a file whose first line carries the seven
 * column names exactly. Read then turns each later line into a QSO appended to a QsoList and
 * reports the running count through the progress. ReadQuotedField takes the line's fields by
 * position, and the importer stores call, date, time, frequency with mode, and report, dropping
 * the name. Contacts already in the list or repeated in the file are skipped and counted, and
 * appending stops when the list is full.
 */
#include "formats/yplog_importer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/import_test_support.h"

namespace carteo {
namespace {

using testing::Fixture;
using testing::Records;

// Column names must match in case, and more columns may follow the seven.
constexpr const char* kHeader = R"("CALL","Name","Date","Time","Freq","Mode","RST")";

struct Result {
  ImportError recognized = ImportError::kNone;
  std::vector<std::string> records;
  std::vector<std::string> counts;
  ImportReport report;
};

// Reads the header and, when it passes, the labels, as the import flow does.
Result Import(std::string_view data, QsoList* into = nullptr) {
  QsoList local;
  // Passing a list lets a test see what was already stored and what stops appending; without one,
  // a list local to the call is used.
  QsoList& list = into ? *into : local;
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  Result r;
  YPLogLabelImporter importer;
  r.recognized = importer.Recognize(source);
  // Read runs only when Recognize passes, so a refused header leaves the list unchanged and the
  // report at its defaults.
  if (r.recognized == ImportError::kNone) r.report = importer.Read(source, list, progress);
  r.records = Records(list);
  r.counts = progress.texts;
  return r;
}

TEST(IsYPLogLabelHeader, WantsTheSevenColumnNamesInTheirCase) {
  EXPECT_TRUE(IsYPLogLabelHeader(kHeader));
  // Further columns after the seven, and a line feed at the end, still pass.
  EXPECT_TRUE(IsYPLogLabelHeader(std::string(kHeader) + ",\"QTH\"\n"));
  EXPECT_FALSE(IsYPLogLabelHeader(R"("Call","Name","Date","Time","Freq","Mode","RST")"));
  // "RS" in place of "RST" fails, so the last name is compared in full.
  EXPECT_FALSE(IsYPLogLabelHeader(R"("CALL","Name","Date","Time","Freq","Mode","RS")"));
  EXPECT_FALSE(IsYPLogLabelHeader(""));
}

TEST(ReadQuotedField, PositionalRule) {
  struct Case {
    const char* name;
    const char* line;
    std::vector<std::string> fields;  // seven fields read one after the other
  };
  // A blank after a comma becomes a field of its own, " ", which shifts the later values one
  // place. An unquoted call keeps its comma. A quote that never closes takes the rest of the line,
  // and the fields after it are empty.
  const Case cases[] = {
      {"quoted fields",
       R"("K1ABC","Bob","2002/03/15","1234","14.025","CW","599")",
       {"K1ABC", "Bob", "2002/03/15", "1234", "14.025", "CW", "599"}},
      {"a call without quotes keeps its comma",
       R"(K1ABC,"Bob","2002/03/15","1234","14.025","CW","599")",
       {"K1ABC,", "Bob", "2002/03/15", "1234", "14.025", "CW", "599"}},
      {"a blank after each comma shifts the fields",
       R"("K1ABC", "Bob", "2002/03/15", "1234", "14.025", "CW", "599")",
       {"K1ABC", " ", "Bob", " ", "2002/03/15", " ", "1234"}},
      {"no closing quote runs to the end", R"("K1ABC","Bob)", {"K1ABC", "Bob", "", "", "", "", ""}},
      {"empty line", "", {"", "", "", "", "", "", ""}},
      {"empty fields", R"("","","","","","","")", {"", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fields(7);
    std::size_t p = 0;
    // Each call starts at the position the previous one returned, as a seven-column line is read.
    for (std::string& f : fields) p = ReadQuotedField(c.line, p, f);
    EXPECT_EQ(fields, c.fields) << c.name;
  }
}

TEST(YPLogLabelImporter, LinesBecomeQsos) {
  struct Case {
    const char* name;
    std::string line;
    std::string stored;
  };
  // Stored lines are call|date|time|frequency and mode|power|report, with power a blank. Slashed
  // and eight-digit dates become day-month-year, while "03/15/2002" is kept as written.
  // "2002-03-000000000015" has 20 characters; cut to 19 it ends in "00000000001", so the day is 1.
  // With blanks after the commas, "Bob" lands in the date and the frequency "2002/03/15" is joined
  // to the mode " ", which leaves two trailing blanks.
  const Case cases[] = {
      {"slashed date", R"("K1ABC","Bob","2002/03/15","1234","14.025","CW","599")",
       "K1ABC|15-Mar-02|1234|14.025 CW| |599"},
      {"date as written", R"("K1ABC","Bob","03/15/2002","12:34","14.025","CW","599")",
       "K1ABC|03/15/2002|12:34|14.025 CW| |599"},
      {"empty mode leaves a trailing blank", R"("K1ABC","Bob","20020315","1234","14.025","","599")",
       "K1ABC|15-Mar-02|1234|14.025 | |599"},
      {"call of 25 cut to 19", R"("ABCDEFGHIJKLMNOPQRSTUVWXY","","","","","","")",
       "ABCDEFGHIJKLMNOPQRS||| | |"},
      {"the date is cut to 19 before it is converted",
       R"("K1","","2002-03-000000000015","","","","")", "K1|1-Mar-02|| | |"},
      {"an empty line", "", "||| | |"},
      {"a call without quotes", R"(K1ABC,"Bob","2002/03/15","1234","14.025","CW","599")",
       "K1ABC,|15-Mar-02|1234|14.025 CW| |599"},
      {"a blank after each comma", R"("K1ABC", "Bob", "2002/03/15", "1234", "14.025", "CW", "599")",
       "K1ABC|Bob| |2002/03/15  | |1234"},
  };
  for (const Case& c : cases) {
    // A line after it, so that the line is in the middle of the file.
    const Result r = Import(std::string(kHeader) + "\n" + c.line + "\n\"Z\"");
    EXPECT_EQ(r.records, (std::vector<std::string>{c.stored, "Z||| | |"})) << c.name;
    // Each stored QSO shows the number of lines read so far, padded to three places.
    EXPECT_EQ(r.counts, (std::vector<std::string>{"  1 QSOs in file.", "  2 QSOs in file."}))
        << c.name;
  }
}

TEST(YPLogLabelImporter, Fixtures) {
  const std::vector<std::string> three = {"K1ABC|15-Mar-02|1234|14.025 CW| |599",
                                          "W1AW|16-Mar-02|0905|7.040 SSB| |59",
                                          "DL1XY|17-Mar-02|2359|21.010 CW| |579"};
  struct Case {
    const char* file;
    std::vector<std::string> records;
    int skipped;
    ImportError recognized;
  };
  const Case cases[] = {
      // The last line of a file ending with a line feed is handed over twice: the same QSO, not
      // a double, so it is not counted as skipped.
      {"yplog_crlf.txt", three, 0, ImportError::kNone},
      {"yplog_lf_no_final_lf.txt", three, 0, ImportError::kNone},
      {"yplog_same_last_two_lf.txt", three, 1, ImportError::kNone},
      {"yplog_same_last_two_no_final_lf.txt", three, 1, ImportError::kNone},
      {"yplog_header_only.txt", {}, 0, ImportError::kNone},
      {"yplog_not_a_header.txt", {}, 0, ImportError::kNotYPLogLabels},
  };
  for (const Case& c : cases) {
    const Result r = Import(Fixture(c.file));
    EXPECT_EQ(r.records, c.records) << c.file;
    EXPECT_EQ(r.report.appended, static_cast<int>(c.records.size())) << c.file;
    // In the same_last_two fixtures the last two lines are one contact repeated, so the second is
    // skipped.
    EXPECT_EQ(r.report.skipped, c.skipped) << c.file;
    EXPECT_EQ(r.recognized, c.recognized) << c.file;
    EXPECT_EQ(r.report.error, ImportError::kNone)
        << c.file << ": the lines after the header never fail";
    if (!c.records.empty()) {
      // One count is shown per stored QSO, and the last one shows 3.
      EXPECT_EQ(r.counts.back(), "  3 QSOs in file.") << c.file << ": shown after stored QSOs";
      EXPECT_EQ(r.counts.size(), 3u) << c.file;
    }
  }
}

TEST(YPLogLabelImporter, SkipsTheContactsTheListHolds) {
  QsoList list;
  // This entry differs from the file's first line only in the case of the call, the power and the
  // report, yet it counts as the same contact: the file's K1ABC is skipped and the entry is kept
  // as it was.
  list.Append({"k1abc", "15-Mar-02", "1234", "14.025 CW", "100", "579"});
  const Result r = Import(Fixture("yplog_crlf.txt"), &list);
  EXPECT_EQ(r.records, (std::vector<std::string>{"k1abc|15-Mar-02|1234|14.025 CW|100|579",
                                                 "W1AW|16-Mar-02|0905|7.040 SSB| |59",
                                                 "DL1XY|17-Mar-02|2359|21.010 CW| |579"}));
  EXPECT_EQ(r.report.skipped, 1);
  // The skipped first line shows no count but is still counted, so the next line shows 2.
  EXPECT_EQ(r.counts, (std::vector<std::string>{"  2 QSOs in file.", "  3 QSOs in file."}));
}

TEST(YPLogLabelImporter, HeaderOnlyAndEmptyFiles) {
  EXPECT_TRUE(Import(kHeader).records.empty());
  // A CR LF after the header adds no QSO; an empty file has no header to recognize.
  EXPECT_TRUE(Import(std::string(kHeader) + "\r\n").records.empty());
  EXPECT_EQ(Import("").recognized, ImportError::kNotYPLogLabels);
}

TEST(YPLogLabelImporter, StopsAtAFullList) {
  std::string data = std::string(kHeader) + "\n";
  for (int i = 0; i < 50; ++i)
    data += "\"K" + std::to_string(i) + "\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
  QsoList list;
  // 990 entries plus 10 of the 50 lines make 1000, so K0 to K9 are stored and K9 ends up at index
  // 999.
  testing::FillList(list, 990);
  EXPECT_EQ(Import(data, &list).report.appended, 10);
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(testing::RecordLine(*list.At(999)), "K9||| | |");
}

}  // namespace
}  // namespace carteo
