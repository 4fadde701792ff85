#include "formats/adif_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "formats/adif_importer.h"
#include "support/import_test_support.h"
#include "support/numbered.h"

namespace carteo {
namespace {

struct Outcome {
  std::vector<std::string> records;
  std::vector<std::string> counts;  // each text once until it changes, as the batch run prints
  ImportReport report;
};

// The list before the import: `prefilled` records of their own, then `copies` of the file's.
struct Start {
  int prefilled = 0;
  std::vector<QsoTexts> held;
};

Outcome Import(std::string_view data, const ImportFilter& filter, const Start& start,
               AdifSplit split) {
  auto list = std::make_unique<QsoList>();
  testing::FillList(*list, start.prefilled);
  for (const QsoTexts& t : start.held) list->Append(t);
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  Outcome out;
  out.report = AdifImporter(filter, std::move(split)).Read(source, *list, progress);
  out.records = testing::Records(*list);
  for (const std::string& text : progress.texts) {
    if (out.counts.empty() || out.counts.back() != text) out.counts.push_back(text);
  }
  return out;
}

// Where the parts after the first are cut: every byte of a small file; in a long one a spread of
// bytes that meets many of its lines.
std::vector<std::uint64_t> Cuts(std::string_view data) {
  std::vector<std::uint64_t> cuts;
  const std::size_t step = data.size() <= 4096 ? 1 : data.size() / 47;
  for (std::size_t at = 0; at <= data.size(); at += step) cuts.push_back(at);
  return cuts;
}

// Imports `data` cut into parts at `cuts`: the list, report and count lines must be those of the
// import in one part.
bool ExpectSameAsWhole(const std::string& name, std::string_view data, const ImportFilter& filter,
                       const Start& start, const Outcome& whole, std::vector<std::uint64_t> cuts) {
  const Outcome split = Import(data, filter, start, AdifSplit{0, cuts});
  std::string where = name + ", cut at";
  for (const std::uint64_t c : cuts) where += testing::Numbered(" ", static_cast<long long>(c));
  EXPECT_EQ(split.records, whole.records) << where;
  EXPECT_EQ(split.counts, whole.counts) << where;
  EXPECT_EQ(split.report.appended, whole.report.appended) << where;
  EXPECT_EQ(split.report.skipped, whole.report.skipped) << where;
  EXPECT_EQ(split.report.filtered, whole.report.filtered) << where;
  EXPECT_EQ(split.report.error, whole.report.error) << where;
  return !::testing::Test::HasFailure();
}

Outcome ImportWhole(std::string_view data, const ImportFilter& filter, const Start& start = {}) {
  return Import(data, filter, start, AdifSplit{~std::uint64_t{0}, {}});
}

// Imports `data` in one part and then cut into two and three parts in many places; every split
// must give the same list, report and count lines.
void ExpectSameSplitOrNot(const std::string& name, std::string_view data,
                          const ImportFilter& filter, const Start& start = {},
                          bool threeParts = true) {
  const Outcome whole = ImportWhole(data, filter, start);
  const std::uint64_t size = data.size();
  for (const std::uint64_t a : Cuts(data)) {
    if (!ExpectSameAsWhole(name, data, filter, start, whole, {a})) return;
    if (!threeParts) continue;
    // The third part halfway through the rest, or anywhere after the second in a tiny file.
    std::vector<std::uint64_t> seconds = {a + (size - a) / 2};
    if (size <= 64) {
      seconds.clear();
      for (std::uint64_t b = a + 1; b <= size; ++b) seconds.push_back(b);
    }
    for (const std::uint64_t b : seconds) {
      if (!ExpectSameAsWhole(name, data, filter, start, whole, {a, b})) return;
    }
  }
}

ImportFilter AnySent() {
  ImportFilter f;
  f.sentChoice = '*';
  return f;
}

ImportFilter Range(int from, int to, char sent = '*') {
  ImportFilter f = AnySent();
  f.sentChoice = sent;
  f.rangeOn = true;
  f.first = from - 1;
  f.last = to - 1;
  return f;
}

ImportFilter DateAndRange() {
  ImportFilter f = Range(2, 40, 'N');
  f.dateOn = true;
  f.minDate = 20020316;
  return f;
}

std::string Lines(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

// Records of their own call, one to a line.
std::string Calls(int from, int n, const char* eol = "\n") {
  std::string s;
  for (int i = from; i < from + n; ++i) {
    const std::string call = testing::Numbered("K", i);
    s += testing::Numbered("<CALL:", static_cast<long long>(call.size()), ">", call,
                           "<QSO_DATE:8>200203", 10 + i % 10, "<EOR>", eol);
  }
  return s;
}

TEST(AdifParts, APartIsTakenOverAtItsFirstRecordEnd) {
  for (const char* eol : {"\n", "\r\n"}) {
    const std::string data = "<EOH>" + std::string(eol) + Calls(1, 4, eol);
    const auto endOf = [&](const char* call) { return data.find("<EOR>", data.find(call)) + 4; };
    MemoryReader in(data);
    ImportTextSource source(in);
    AdifParts parts;
    // The part begins with the line after the cut, K3's.
    parts.Start(source, AdifSplit{0, {data.find("K2")}}, AnySent());
    EXPECT_EQ(parts.MeetAt(endOf("K1")), -1) << eol;
    EXPECT_EQ(parts.MeetAt(endOf("K2")), -1) << eol;
    ASSERT_EQ(parts.MeetAt(endOf("K3")), 0) << eol;
    const AdifPart& part = parts.TakeOver(0);
    ASSERT_EQ(part.kept.size(), 1u) << eol;
    EXPECT_EQ(part.kept[0].call.view(), "K4") << eol;
    EXPECT_EQ(part.end, AdifPartEnd::kTextEnd) << eol;
  }
}

TEST(AdifParts, FixturesGiveTheSameResultWhereverTheFileIsCut) {
  // The fuzzer's first inputs include copies of the fixtures; each log is read once.
  std::vector<std::string> seen;
  for (const char* dir : {CARTEO_TEST_DATA "/import", CARTEO_ADIF_CORPUS}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".adi" && ext != ".adf") continue;
      std::string bytes;
      ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes, 1 << 20)) << entry.path();
      if (std::find(seen.begin(), seen.end(), bytes) != seen.end()) continue;
      // Three parts with one filter; the others in two.
      ExpectSameSplitOrNot(entry.path().string(), bytes, AnySent());
      for (const ImportFilter& filter :
           {ImportOptions::AdifInitial().MakeFilter(), DateAndRange()}) {
        ExpectSameSplitOrNot(entry.path().string(), bytes, filter, {}, false);
      }
      seen.push_back(std::move(bytes));
    }
  }
  EXPECT_GE(seen.size(), 10u);
}

TEST(AdifParts, TrickyLogsGiveTheSameResultWhereverTheFileIsCut) {
  const std::string longLine = Lines("<CALL:3>L01<NAME:5>Maria<EOR>", 18) + "\n";
  const QsoTexts k3 = {"K3", "13-Mar-02", "", " ", " ", ""};
  struct Case {
    const char* name;
    std::string data;
    ImportFilter filter;
    Start start;
  };
  const Case cases[] = {
      // A read field's value takes a false record end; a skipped one's value holds a true one.
      {"record ends in values",
       "<EOH>\n<CALL:9>AB\n<EOR>\nC<EOR>\n<NAME:8>x\n<EOR>\n<EOR>\n" + Calls(1, 3) +
           "<CALL:7>D<EOR>\nE<EOR>\n" + Calls(4, 2),
       AnySent(),
       {}},
      {"record ends in the header",
       "Log\n<PROGRAMID:3>X\n<EOR>\n<CALL:2>H1<EOR>\nsome text\n<EOH>\n" + Calls(1, 4),
       AnySent(),
       {}},
      {"no header", Calls(1, 5), AnySent(), {}},
      {"tags across line ends",
       "<EOH><CA\nLL:2>K1<QSO_\nDATE:8>2002\n0315<E\nOR>\n<CALL:2\n>K2<EO\nR><CALL:2>K3<\nEOR>\n",
       AnySent(),
       {}},
      {"CR LF", "x<EOH>\r\n" + Calls(1, 5, "\r\n") + "\r\n\r\n", AnySent(), {}},
      {"NUL inside lines",
       "<EOH>\n" + Calls(1, 2) + "<CALL:2>N1<EOR>" + std::string(1, '\0') + "<CALL:2>N2<EOR>\n" +
           Calls(3, 2) + "<CALL:2>N3" + std::string(1, '\0') + "<EOR>\n" + Calls(5, 2),
       AnySent(),
       {}},
      {"Ctrl-Z early", "<EOH>\n" + Calls(1, 2) + "\x1A\n" + Calls(3, 4), AnySent(), {}},
      {"Ctrl-Z late",
       "<EOH>\n" + Calls(1, 5) + "<CALL:2>Z1<EOR>\x1A<CALL:2>Z2<EOR>\n" + Calls(6, 1),
       AnySent(),
       {}},
      {"lines longer than a read",
       "<EOH>\n" + longLine + Calls(1, 2) + longLine + std::string(1, '\0') + longLine +
           Calls(3, 2),
       AnySent(),
       {}},
      {"file ends inside a value", "<EOH>\n" + Calls(1, 6) + "<CALL:9>K7", AnySent(), {}},
      {"file ends inside a tag", "<EOH>\n" + Calls(1, 6) + "<CALL:9", AnySent(), {}},
      {"list fills", "<EOH>\n" + Calls(1, 8), AnySent(), {995, {}}},
      {"list fills, then a value is cut",
       "<EOH>\n" + Calls(1, 5) + "<CALL:9>K7",
       AnySent(),
       {995, {}}},
      {"list full before", "<EOH>\n" + Calls(1, 3), AnySent(), {1000, {}}},
      {"range across parts", "<EOH>\n" + Calls(1, 12), Range(3, 8), {}},
      {"range and date tests", "<EOH>\n" + Calls(1, 14), DateAndRange(), {}},
      {"doubles across parts", "<EOH>\n" + Calls(1, 3) + Calls(1, 3) + Calls(2, 3), AnySent(), {}},
      {"doubles of held records", "<EOH>\n" + Calls(1, 6), Range(2, 5), {3, {k3}}},
  };
  for (const Case& c : cases) ExpectSameSplitOrNot(c.name, c.data, c.filter, c.start);
}

TEST(AdifParts, LongLogsGiveTheSameResultWhereverTheFileIsCut) {
  // More records than a part keeps and than the list holds, with the list filling in any part,
  // the range ending early, and doubles taking most of the records.
  const std::string many = "<EOH>\n" + Calls(1, 2400);
  const std::string same = "<EOH>\n" + Lines("<CALL:2>K1<EOR>\n", 4500) + Calls(1, 3);
  ExpectSameSplitOrNot("many records", many, AnySent());
  ExpectSameSplitOrNot("many records, a range", many, Range(1200, 1300));
  ExpectSameSplitOrNot("many records, a date", many, DateAndRange(), {900, {}});
  ExpectSameSplitOrNot("many doubles", same, AnySent());
  ExpectSameSplitOrNot("many doubles, a range", same, Range(4000, 4600));
}

TEST(AdifParts, ManyMorePartsThanThreadsGiveTheSameResult) {
  // Parts of a few lines up to parts of a few bytes, far more than the threads that read them and
  // than they may read ahead, with the list filling, the range ending and doubles in between.
  const std::string many = "<EOH>\n" + Calls(1, 2400);
  const std::string mixed = "<EOH>\n" + Calls(1, 300) + Lines("<CALL:2>K1<EOR>\n", 300) +
                            "<COMMENT:12>a <EOR> here<EOR>\n" + Calls(301, 300);
  for (const auto& [data, filter] : {std::pair{many, AnySent()}, std::pair{many, DateAndRange()},
                                     std::pair{mixed, Range(250, 700)}}) {
    const Outcome whole = ImportWhole(data, filter);
    for (const std::size_t step : {7u, 61u, 997u}) {
      std::vector<std::uint64_t> cuts;
      for (std::size_t at = step; at < data.size(); at += step) cuts.push_back(at);
      if (!ExpectSameAsWhole(testing::Numbered("every ", static_cast<long long>(step), " bytes"),
                             data, filter, {}, whole, cuts)) {
        return;
      }
    }
  }
}

}  // namespace
}  // namespace carteo
