#include "formats/adif_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/adif_importer.h"
#include "support/import_test_support.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::Records;

AdifExportOptions Options(char via = 'B') {
  AdifExportOptions o;
  o.via = via;
  o.programVersion = "1.0.0";
  o.now = {2026, 12, 16, 21, 5, 9};
  return o;
}

std::unique_ptr<QsoList> ListOf(std::initializer_list<QsoTexts> records) {
  auto list = std::make_unique<QsoList>();
  for (const QsoTexts& r : records) list->Append(r);
  return list;
}

// The record lines of the file, without the header.
std::vector<std::string> RecordLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t at = file.find("<EOH>\n");
  if (at == std::string::npos) return lines;
  at += 6;
  while (at < file.size()) {
    const std::size_t nl = file.find('\n', at);
    lines.push_back(file.substr(at, nl - at));
    at = nl == std::string::npos ? file.size() : nl + 1;
  }
  return lines;
}

constexpr std::string_view kSent = "<QSL_SENT:1>Y <QSLSDATE:8>20261216 ";

TEST(AdifExport, HeaderThenOneRecordPerQso) {
  const auto list = ListOf({{"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"},
                            {"W1AW", "16-Mar-02", "09:05", "40M SSB", " ", "59"}});
  EXPECT_EQ(AdifExportBytes(*list, Options('D')),
            "Carteo QSO list, marked as QSL sent\n"
            "<ADIF_VER:5>3.1.4\n"
            "<PROGRAMID:6>Carteo\n"
            "<PROGRAMVERSION:5>1.0.0\n"
            "<CREATED_TIMESTAMP:15>20261216 210509\n"
            "<EOH>\n"
            "<CALL:5>K1ABC <QSO_DATE:8>20020315 <TIME_ON:4>1235 <FREQ:6>14.025 <MODE:2>CW "
            "<RST_SENT:3>599 <TX_PWR:3>100 <QSL_SENT:1>Y <QSLSDATE:8>20261216 "
            "<QSL_SENT_VIA:1>D <EOR>\n"
            "<CALL:4>W1AW <QSO_DATE:8>20020316 <TIME_ON:4>0905 <BAND:3>40M <MODE:3>SSB "
            "<RST_SENT:2>59 <QSL_SENT:1>Y <QSLSDATE:8>20261216 <QSL_SENT_VIA:1>D <EOR>\n");
}

TEST(AdifExport, AnEmptyListGivesTheHeaderAlone) {
  QsoList list;
  const std::string file = AdifExportBytes(list, Options());
  EXPECT_TRUE(file.ends_with("<EOH>\n")) << file;
  EXPECT_TRUE(RecordLines(file).empty());
}

TEST(AdifExport, WhatCantBeWrittenInItsFieldGoesIntoTheComment) {
  struct Case {
    const char* name;
    QsoTexts qso;
    std::string fields;  // the record's fields before QSL_SENT, and after QSLSDATE
    std::string after = "";
  };
  const Case cases[] = {
      {"24:00 is the next day's midnight",
       {"K1ABC", "31-Dec-99", "24:00", "14025 CW", " ", "599"},
       "<CALL:5>K1ABC <QSO_DATE:8>20000101 <TIME_ON:4>0000 <FREQ:6>14.025 <MODE:2>CW "
       "<RST_SENT:3>599 "},
      {"a date of another form",
       {"K1ABC", "20021301", "12:34", "14.025 CW", " ", ""},
       "<CALL:5>K1ABC <TIME_ON:4>1234 <FREQ:6>14.025 <MODE:2>CW ",
       "<COMMENT:13>date 20021301 "},
      {"24:00 without a date",
       {"K1ABC", "", "24:00", "", " ", ""},
       "<CALL:5>K1ABC ",
       "<COMMENT:10>time 24:00 "},
      {"a frequency and mode that don't split",
       {"K1ABC", "15-Mar-02", "2215", "14.025CW", " ", "599"},
       "<CALL:5>K1ABC <QSO_DATE:8>20020315 <TIME_ON:4>2215 <RST_SENT:3>599 ",
       "<COMMENT:18>freq/mode 14.025CW "},
      {"a frequency that is no number or band",
       {"K1ABC", "bad date", "noon", "QRG CW", "5 W", ""},
       "<CALL:5>K1ABC ",
       "<COMMENT:53>date bad date; time noon; freq/mode QRG CW; power 5 W "},
      {"the TR importer's band, a transfer's joint",
       {"DL1XY", "17-Mar-02", "23:59", "20mtr / CW", "100", "579"},
       "<CALL:5>DL1XY <QSO_DATE:8>20020317 <TIME_ON:4>2359 <BAND:3>20M <MODE:2>CW "
       "<RST_SENT:3>579 <TX_PWR:3>100 "},
      {"no frequency, no mode, no call, an empty power", {"", "", "", " ", "", ""}, ""},
      {"bytes from 0x80 count one each", {"M\xDCLLER", "", "", "", " ", ""}, "<CALL:6>M\xDCLLER "},
  };
  for (const Case& c : cases) {
    const auto list = ListOf({c.qso});
    const std::vector<std::string> lines = RecordLines(AdifExportBytes(*list, Options()));
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0], c.fields + std::string(kSent) + c.after + "<QSL_SENT_VIA:1>B <EOR>")
        << c.name;
  }
}

// The forms the importers store come back through Carteo's own ADIF importer as they were.
TEST(AdifExport, ReadsBackThroughTheAdifImporter) {
  const auto list = ListOf({
      {"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"},
      {"W1AW", "5-Mar-02", "09:05", "40M SSB", " ", "59"},
      {"DL1XY", "31-Dec-99", "00:00", "7.015 ", " ", ""},
      {"", "1-Jan-80", "23:59", " RTTY", "1500", "599"},
      {"VK2ABC/P", "29-Feb-00", "", " ", "5", "5NN"},
      {"G4XYZ", "", "10:00", "144.300 FM", "25", "59+"},
      {"JA1AA", "15-Mar-02", "12:34", "70cm SSB", ".5", "55"},
  });
  const std::string file = AdifExportBytes(*list, Options());
  QsoList back;
  MemoryReader in(file);
  ImportTextSource source(in);
  RecordingProgress progress;
  ImportFilter any;
  any.sentChoice = '*';
  const ImportReport report = AdifImporter(any).Read(source, back, progress);
  EXPECT_EQ(report.error, ImportError::kNone);
  EXPECT_EQ(Records(back), Records(*list));

  // The importer's own default choice, QSOs not yet sent, passes none of them.
  QsoList unsent;
  MemoryReader again(file);
  ImportTextSource source2(again);
  AdifImporter(ImportOptions::AdifInitial().MakeFilter()).Read(source2, unsent, progress);
  EXPECT_EQ(unsent.Count(), 0);
}

TEST(AdifExport, WritesTheFileOrSaysWhyNot) {
  testing::TempDir dir;
  const auto list = ListOf({{"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"}});
  const std::string path = dir.Path("out.adi");
  std::string error;
  ASSERT_TRUE(ExportAdif(*list, Options(), path, &error)) << error;
  EXPECT_EQ(testing::ReadFileBytes(path), AdifExportBytes(*list, Options()));

  EXPECT_FALSE(ExportAdif(*list, Options(), dir.Path("no such folder/out.adi"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::EntriesOf(dir.path()), std::vector<std::string>{"out.adi"});
}

}  // namespace
}  // namespace carteo
