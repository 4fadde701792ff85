#include "formats/tr_importer.h"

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

Result Import(std::string_view data, QsoList* into = nullptr) {
  QsoList local;
  QsoList& list = into ? *into : local;
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  TRLabelImporter importer;
  EXPECT_EQ(importer.Recognize(source), ImportError::kNone) << "TR decides nothing up front";
  const ImportReport report = importer.Read(source, list, progress);
  return {Records(list), progress.texts, report};
}

TEST(ScanWords, MatchesLikeScanfWithWords) {
  struct Case {
    const char* text;
    const char* pattern;
    std::string first, second;
  };
  const Case cases[] = {
      {"Confirming 20CW QSO at 2215", "Confirming %s QSO at %s", "20CW", "2215"},
      {"Confirming   20CW\tQSO at 2215\n", "Confirming %s QSO at %s", "20CW", "2215"},
      {"Confirming 20CW QSO on 2215", "Confirming %s QSO at %s", "20CW", ""},
      {"confirming 20CW QSO at 2215", "Confirming %s QSO at %s", "", ""},
      {"Confirming", "Confirming %s QSO at %s", "", ""},
      {"on 15-Mar-02 Your RST was 599", "on %s Your RST was %s", "15-Mar-02", "599"},
      {"on 15-Mar-02 Your RS was 59", "on %s Your RST was %s", "15-Mar-02", ""},
      {"on 15-Mar-02 Yuor RST was 599", "on %s Your RST was %s", "15-Mar-02", ""},
  };
  for (const Case& c : cases) {
    std::string first, second;
    ScanWords(c.text, c.pattern, {&first, &second});
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

TEST(TRLabelImporter, Labels) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::string> records;
  };
  const Case cases[] = {
      {"a whole label",
       " To: K1ABC Bob Smith\n  thanks\n  Confirming 40SSB QSO at 2215\n  on 15-Mar-02 Your RST "
       "was 599\n",
       {"K1ABC|15-Mar-02|2215|40mtr SSB| |599"}},
      {"RS instead of RST",
       " To: K1ABC\nx\n Confirming 20CW QSO at 2215\n on 15-Mar-02 Your RS was 59\n",
       {"K1ABC|15-Mar-02|2215|20mtr CW| |59"}},
      {"a frequency keeps its form",
       " To: K1ABC\nx\n Confirming 14.025CW QSO at 2215\n on 15-Mar-02 Your RST was 599",
       {"K1ABC|15-Mar-02|2215|14.025CW| |599"}},
      {"Your misspelt",
       " To: K1ABC\nx\n Confirming 20CW QSO at 2215\n on 15-Mar-02 Yuor RST was 599\n",
       {"K1ABC|15-Mar-02|2215|20mtr CW| |"}},
      {"lines between labels are skipped",
       "header\n\n To: A1\nx\n Confirming 20CW QSO at 1\n on d1 Your RST was 1\nfooter\n To: "
       "B2\nx\n"
       " Confirming 40CW QSO at 2\n on d2 Your RST was 2\n",
       {"A1|d1|1|20mtr CW| |1", "B2|d2|2|40mtr CW| |2"}},
      {"To: without the leading blank", "To: K1ABC\nx\n Confirming 20CW QSO at 2215\n", {}},
      {"no blank after the colon", " To:K1ABC\nx\n Confirming 20CW QSO at 2215\n", {}},
      {"the file ends after a To line", " To: K1ABC Bob\n", {"K1ABC|||| |"}},
      {"the file ends after a To line without its line feed", " To: K1ABC Bob", {"K1ABC|||| |"}},
      {"the file ends inside a label",
       " To: K1ABC\nx\n Confirming 20CW QSO at 2215\n",
       {"K1ABC||2215|20mtr CW| |"}},
      {"an empty call",
       " To: \nx\n Confirming 20CW QSO at 2215\n on d Your RST was 5\n",
       {"|d|2215|20mtr CW| |5"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    const Result r = Import(c.data);
    EXPECT_EQ(r.records, c.records) << c.name;
    EXPECT_EQ(r.report.appended, static_cast<int>(c.records.size())) << c.name;
    EXPECT_EQ(r.report.error, ImportError::kNone) << c.name;
  }
}

TEST(TRLabelImporter, SkipsTheContactsTheListHolds) {
  QsoList list;
  list.Append({"w1aw", "16-Mar-02", "0010", "40mtr SSB", " ", "57"});
  const std::string labels = Fixture("tr_labels_crlf.txt");
  const Result r = Import(labels + labels, &list);
  EXPECT_EQ(r.records, (std::vector<std::string>{"w1aw|16-Mar-02|0010|40mtr SSB| |57",
                                                 "K1ABC|15-Mar-02|2215|20mtr CW| |599"}));
  EXPECT_EQ(r.report.skipped, 3);
  EXPECT_EQ(r.counts, std::vector<std::string>{"2 QSOs in memory."}) << "after stored QSOs only";
}

TEST(TRLabelImporter, CountLineWithoutPadding) {
  const Result r = Import(Fixture("tr_labels_crlf.txt"));
  EXPECT_EQ(r.records, (std::vector<std::string>{"K1ABC|15-Mar-02|2215|20mtr CW| |599",
                                                 "W1AW|16-Mar-02|0010|40mtr SSB| |59"}));
  EXPECT_EQ(r.counts, (std::vector<std::string>{"1 QSOs in memory.", "2 QSOs in memory."}));
}

TEST(TRLabelImporter, AFileOf1200LabelsStoresTheFirst1000) {
  QsoList list;
  const Result r = Import(Fixture("tr_1200_labels.txt"), &list);
  ASSERT_EQ(list.Count(), 1000);
  EXPECT_EQ(r.records.front(), "K0T0000|15-Mar-02|0000|20mtr CW| |599");
  EXPECT_EQ(r.records.back(), "K9T0999|15-Mar-02|1539|20mtr CW| |599");
  EXPECT_EQ(r.counts.back(), "1000 QSOs in memory.");
  EXPECT_EQ(r.report.appended, 1000);

  QsoList full;
  testing::FillList(full, 1000);
  const Result none = Import(Fixture("tr_1200_labels.txt"), &full);
  EXPECT_TRUE(none.counts.empty());
  EXPECT_EQ(none.report.appended, 0);
}

}  // namespace
}  // namespace carteo
