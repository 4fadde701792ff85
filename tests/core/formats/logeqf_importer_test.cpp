#include "formats/logeqf_importer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/import_test_support.h"
#include "support/numbered.h"

namespace carteo {
namespace {

using testing::Fixture;
using testing::Records;

struct Columns {
  std::string date = "20020315", time = "123430", call = "K1ABC", report = "599", freq = "14025",
              mode = "CW", power = "100";
  char mark = 'P';
};

// A log line with the fields in their columns and `mark` in column 203.
std::string LogLine(const Columns& c) {
  std::string line(204, ' ');
  auto put = [&](std::size_t col, std::size_t width, const std::string& text) {
    line.replace(col, std::min(width, text.size()), text.substr(0, width));
  };
  put(0, 8, c.date);
  put(8, 6, c.time);
  put(14, 6, "999999");
  put(20, 12, c.call);
  put(40, 100, std::string(100, 'z'));
  put(166, 10, c.report);
  put(176, 10, "IGNORED");
  put(186, 9, c.freq);
  put(195, 4, c.mode);
  put(199, 4, c.power);
  line[203] = c.mark;
  return line;
}

// The records of the list after the import; each import checks its report against the list.
std::vector<std::string> Import(std::string_view data, QsoList* into = nullptr, int skipped = 0) {
  QsoList local;
  QsoList& list = into ? *into : local;
  const int before = list.Count();
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  LogEqfImporter importer;
  EXPECT_EQ(importer.Recognize(source), ImportError::kNone) << "Log-EQF decides nothing up front";
  const ImportReport report = importer.Read(source, list, progress);
  EXPECT_EQ(report.appended, list.Count() - before);
  EXPECT_EQ(report.skipped, skipped);
  EXPECT_EQ(report.error, ImportError::kNone);
  return Records(list);
}

TEST(TrimRight, RemovesTrailingBlanksButNeverTheFirstCharacter) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", ""},          {"K1ABC   ", "K1ABC"}, {"    ", " "}, {"a\n", "a"},
      {"a \t\r\n", "a"}, {"a\xA0", "a"},        {" a ", " a"}, {"\xA0\xA0", "\xA0"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TrimRight(text);
    EXPECT_EQ(text, c.out) << "\"" << c.in << "\"";
  }
}

TEST(LogEqfImporter, MarkedLines) {
  struct Case {
    const char* name;
    Columns columns;
    std::vector<std::string> records;
  };
  const auto with = [](auto edit) {
    Columns c;
    edit(c);
    return c;
  };
  const Case cases[] = {
      {"a marked line", Columns{}, {"K1ABC|15-Mar-02|12:35|14025 CW|100|599"}},
      {"a blank mark", with([](Columns& c) { c.mark = ' '; }), {}},
      {"a lower-case mark", with([](Columns& c) { c.mark = 'p'; }), {}},
      {"blank power",
       with([](Columns& c) { c.power = ""; }),
       {"K1ABC|15-Mar-02|12:35|14025 CW| |599"}},
      // The mode's blanks are cut to one, behind the joining blank.
      {"blank mode",
       with([](Columns& c) { c.mode = ""; }),
       {"K1ABC|15-Mar-02|12:35|14025  |100|599"}},
      {"a date in another form",
       with([](Columns& c) { c.date = "15-03-02"; }),
       {"K1ABC|15-03-02|12:35|14025 CW|100|599"}},
      {"time 235945",
       with([](Columns& c) { c.time = "235945"; }),
       {"K1ABC|15-Mar-02|24:00|14025 CW|100|599"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(LogLine(c.columns)), c.records) << c.name;
  }
}

TEST(LogEqfImporter, ShortAndLongLines) {
  EXPECT_TRUE(Import("header line\n\nP\n").empty());
  // A line longer than a read: its second piece is a line of its own and carries the mark too.
  Columns second;
  second.call = "W1AW";
  const std::string longLine = LogLine(Columns{}) + std::string(95, '-') + LogLine(second);
  EXPECT_EQ(Import(longLine).size(), 2u);
  EXPECT_EQ(Import(LogLine(Columns{}) + std::string(95, '-') + "\n").size(), 1u);
}

TEST(LogEqfImporter, Fixtures) {
  const std::vector<std::string> three = {"K1ABC|15-Mar-02|12:35|14025 CW|100|599",
                                          "W1AW|16-Mar-02|09:00|7040 SSB| |59",
                                          "G4ABC|18-Mar-02|24:00|3510  |50|599"};
  // The last line of a file ending with a line feed is handed over twice: the same QSO, not a
  // double, so it is not counted as skipped.
  EXPECT_EQ(Import(Fixture("logeqf_lf.log")), three);
  EXPECT_EQ(Import(Fixture("logeqf_crlf_no_final_lf.log")), three);
}

TEST(LogEqfImporter, Doubles) {
  Columns other;
  other.call = "W1AW";
  Columns lower;
  lower.call = "k1abc";
  lower.power = "5";
  const std::string k1abc = "K1ABC|15-Mar-02|12:35|14025 CW|100|599";
  const std::string w1aw = "W1AW|15-Mar-02|12:35|14025 CW|100|599";
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::string> records;
    int skipped;
  };
  const Case cases[] = {
      {"the same two last lines", LogLine({}) + "\n" + LogLine({}) + "\n", {k1abc}, 1},
      {"the same two last lines without the line feed",
       LogLine({}) + "\n" + LogLine({}),
       {k1abc},
       1},
      {"a call in another letter case and another power",
       LogLine({}) + "\n" + LogLine(other) + "\n" + LogLine(lower) + "\n",
       {k1abc, w1aw},
       1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.data, nullptr, c.skipped), c.records) << c.name;
  }
  QsoList list;
  list.Append({"k1abc", "15-Mar-02", "12:35", "14025 CW", " ", ""});
  EXPECT_EQ(Import(LogLine({}) + "\n" + LogLine(other) + "\n", &list, 1).back(), w1aw);
}

TEST(LogEqfImporter, StopsAtAFullList) {
  std::string data;
  for (int i = 0; i < 20; ++i) {
    Columns c;
    c.call = testing::Numbered("K", i);
    data += LogLine(c) + "\r\n";
  }
  QsoList list;
  testing::FillList(list, 995);
  Import(data, &list);
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(testing::RecordLine(*list.At(999)).substr(0, 3), "K4|");
}

}  // namespace
}  // namespace carteo
