/*
 * Checks the ADIF export: MakeAdifExport turns a QsoList into the file's bytes plus a list of
 * texts no field could hold, LeftOutLines words that list for the user, and ExportAdif writes the
 * bytes to a path. Options fixes the program version and the time, so whole outputs compare byte
 * for byte. WriteOne cuts a one-QSO export down to that QSO's own fields by removing the header
 * and the QSL marks every record carries, and the case tables compare that remainder. One test
 * reads an export back through AdifImporter to check that stored forms survive the round trip.
 */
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

// The fixed time appears as CREATED_TIMESTAMP in the header and as each record's QSLSDATE; via is
// written as QSL_SENT_VIA.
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
  // Six is the length of "<EOH>\n"; a file without that line gives no record lines.
  std::size_t at = file.find("<EOH>\n");
  if (at == std::string::npos) return lines;
  at += 6;
  while (at < file.size()) {
    const std::size_t nl = file.find('\n', at);
    lines.push_back(file.substr(at, nl - at));
    // A last line without '\n' is still taken whole, and a file ending in '\n' gives no empty last
    // line.
    at = nl == std::string::npos ? file.size() : nl + 1;
  }
  return lines;
}

// The QSL marks written into every record, with the date from Options.
constexpr std::string_view kSent = "<QSL_SENT:1>Y <QSLSDATE:8>20261216 ";

TEST(AdifExport, HeaderThenOneRecordPerQso) {
  const auto list = ListOf({{"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"},
                            {"W1AW", "16-Mar-02", "09:05", "40M SSB", " ", "59"}});
  // Each text splits into its fields: "14.025 CW" into FREQ and MODE, "40M SSB" into BAND and
  // MODE, the date into eight digits and the time without its colon; a power of one blank writes
  // no TX_PWR.
  EXPECT_EQ(MakeAdifExport(*list, Options('D')).bytes,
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
  const std::string file = MakeAdifExport(list, Options()).bytes;
  EXPECT_TRUE(file.ends_with("<EOH>\n")) << file;
  EXPECT_TRUE(RecordLines(file).empty());
}

// The fields of one QSO's record but the QSL marks that every record carries, and the texts left
// out of it, each as "what=text".
struct Written {
  std::string fields;
  std::vector<std::string> leftOut;
};

Written WriteOne(const QsoRecord& qso) {
  auto list = std::make_unique<QsoList>();
  list->Append(TextsOf(qso), qso.fields);
  const AdifExport file = MakeAdifExport(*list, Options());
  Written w;
  const std::vector<std::string> lines = RecordLines(file.bytes);
  // Anything but one record line is returned as the fields text, so the comparison fails showing
  // the whole file.
  if (lines.size() != 1) return {"not one record: " + file.bytes, {}};
  w.fields = lines[0];
  constexpr std::string_view kVia = "<QSL_SENT_VIA:1>B <EOR>";
  const std::size_t sent = w.fields.find(kSent);
  // The marks are cut only when both stand where every record puts them; otherwise the line stays
  // whole and the comparison shows it.
  if (sent != std::string::npos && w.fields.ends_with(kVia)) {
    w.fields.resize(w.fields.size() - kVia.size());
    w.fields.erase(sent, kSent.size());
  }
  for (const AdifLeftOut& l : file.leftOut) {
    // Each left-out entry must name the one QSO by index 0 and by its call.
    EXPECT_EQ(l.qso, 0);
    EXPECT_EQ(l.call, TextOf(qso.call));
    w.leftOut.push_back(std::string(l.what) + "=" + l.text);
  }
  return w;
}

// Goes through QsoList::Append so the record holds what Append makes of the texts and fields, then
// returns the first record by value.
QsoRecord Qso(const QsoTexts& texts,
              std::initializer_list<std::pair<QsoField, const char*>> kept = {}) {
  QsoFields fields;
  for (const auto& [f, value] : kept) fields.Set(f, value);
  auto list = ListOf({});
  list->Append(texts, fields);
  return *list->At(0);
}

TEST(AdifExport, ReadsTheTextsAsTheFieldsTheyGive) {
  struct Case {
    const char* name;
    QsoRecord qso;
    std::string fields;  // the record's fields before QSL_SENT
  };
  // Worked: "31-Dec-99" at "24:00" becomes 20000101 and 0000, "14025" is written as 14.025, "1.5
  // kW" as 1500 and "7,100000" as 7.100000; FT4 and PSK31 go out under a MODE with themselves as
  // SUBMODE.
  const Case cases[] = {
      {"24:00 is the next day's midnight",
       Qso({"K1ABC", "31-Dec-99", "24:00", "14025 CW", " ", "599"}),
       "<CALL:5>K1ABC <QSO_DATE:8>20000101 <TIME_ON:4>0000 <FREQ:6>14.025 <MODE:2>CW "
       "<RST_SENT:3>599 "},
      {"the TR importer's band, a transfer's joint",
       Qso({"DL1XY", "17-Mar-02", "23:59", "20mtr / CW", "100", "579"}),
       "<CALL:5>DL1XY <QSO_DATE:8>20020317 <TIME_ON:4>2359 <BAND:3>20M <MODE:2>CW "
       "<RST_SENT:3>579 <TX_PWR:3>100 "},
      {"a typed date and time, a power with its unit",
       Qso({"K1ABC", "2026-12-17", "9:05", "14.074 FT8", "50W", ""}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:4>0905 <FREQ:6>14.074 <MODE:3>FT8 "
       "<TX_PWR:2>50 "},
      {"a log's date, seconds, a decimal comma",
       Qso({"K1ABC", "20261217", "12:34:56", "7,100000 SSB", "1.5 kW", ""}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:6>123456 <FREQ:8>7.100000 <MODE:3>SSB "
       "<TX_PWR:4>1500 "},
      {"a submode goes with its mode", Qso({"K1ABC", "", "", "14.080 FT4", " ", ""}),
       "<CALL:5>K1ABC <FREQ:6>14.080 <MODE:4>MFSK <SUBMODE:3>FT4 "},
      {"a submode of an older ADIF, in lower case", Qso({"K1ABC", "", "", "14.070 psk31", " ", ""}),
       "<CALL:5>K1ABC <FREQ:6>14.070 <MODE:3>PSK <SUBMODE:5>PSK31 "},
      {"the transfer's form without blanks", Qso({"K1ABC", "", "", "1296.123456/USB", " ", ""}),
       "<CALL:5>K1ABC <FREQ:11>1296.123456 <MODE:3>SSB <SUBMODE:3>USB "},
      {"the transfer's run-together form", Qso({"K1ABC", "", "", "144.3000000000PSK31", " ", ""}),
       "<CALL:5>K1ABC <FREQ:14>144.3000000000 <MODE:3>PSK <SUBMODE:5>PSK31 "},
      {"no frequency, no mode, no call, an empty power", Qso({"", "", "", " ", "", ""}), ""},
      {"bytes from 0x80 count one each", Qso({"M\xDCLLER", "", "", "", " ", ""}),
       "<CALL:6>M\xDCLLER "},
      {"a logged MODE that ADIF holds as a submode",
       Qso({"K1ABC", "17-Dec-26", "12:34", "14.080 FT4", " ", ""},
           {{QsoField::kMode, "FT4"}, {QsoField::kFreq, "14.0805"}}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:4>1234 <FREQ:7>14.0805 <MODE:4>MFSK "
       "<SUBMODE:3>FT4 "},
      {"a logged submode stays",
       Qso({"K1ABC", "", "", "", " ", ""},
           {{QsoField::kMode, "JT9"}, {QsoField::kSubmode, "JT9A"}}),
       "<CALL:5>K1ABC <MODE:3>JT9 <SUBMODE:4>JT9A "},
      {"a logged mode that ADIF doesn't know goes out as logged",
       Qso({"K1ABC", "", "", "", " ", ""}, {{QsoField::kMode, "VARAC"}}),
       "<CALL:5>K1ABC <MODE:5>VARAC "},
      {"24:00 beside the logged date stays on that day",
       Qso({"K1ABC", "17-Dec-26", "24:00", "", " ", ""}, {{QsoField::kQsoDate, "20261217"}}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:4>2359 "},
      {"the logged date and time as logged",
       Qso({"K1ABC", "17-Dec-26", "24:00", "", " ", ""},
           {{QsoField::kQsoDate, "20261217"}, {QsoField::kTimeOn, "235959"}}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:6>235959 "},
  };
  for (const Case& c : cases) {
    const Written w = WriteOne(c.qso);
    EXPECT_EQ(w.fields, c.fields) << c.name;
    // The message after << is built only when the check fails, that is when leftOut isn't empty,
    // so front() never meets an empty list.
    EXPECT_TRUE(w.leftOut.empty()) << c.name << ": " << w.leftOut.front();
  }
}

// A text that no field can hold is left out and named, and the comment stays the log's alone, so a
// logging program that imports the file stores nothing the user didn't log.
TEST(AdifExport, WhatCantBeReadAsItsFieldIsLeftOutAndNamed) {
  struct Case {
    const char* name;
    QsoRecord qso;
    std::string fields;
    std::vector<std::string> leftOut;
  };
  // 24:00 has no day to roll into without a date, so that time is left out; "14.025CW" is left out
  // as one text, while "QRG CW" keeps CW and names only the frequency. A logged TX_PWR takes the
  // power text's place, so that text isn't named.
  const Case cases[] = {
      {"a power that is no number of watts",
       Qso({"K1ABC", "17-Dec-26", "12:34", "14.025 CW", "80% EFLW", "599"}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:4>1234 <FREQ:6>14.025 <MODE:2>CW "
       "<RST_SENT:3>599 ",
       {"power=80% EFLW"}},
      {"a date of another form",
       Qso({"K1ABC", "20021301", "12:34", "14.025 CW", " ", ""}),
       "<CALL:5>K1ABC <TIME_ON:4>1234 <FREQ:6>14.025 <MODE:2>CW ",
       {"date=20021301"}},
      {"24:00 without a date",
       Qso({"K1ABC", "", "24:00", "", " ", ""}),
       "<CALL:5>K1ABC ",
       {"time=24:00"}},
      {"a frequency and mode that don't split",
       Qso({"K1ABC", "15-Mar-02", "2215", "14.025CW", " ", "599"}),
       "<CALL:5>K1ABC <QSO_DATE:8>20020315 <TIME_ON:4>2215 <RST_SENT:3>599 ",
       {"frequency and mode=14.025CW"}},
      {"each text on its own",
       Qso({"K1ABC", "bad date", "noon", "QRG CW", "5 W", ""}),
       "<CALL:5>K1ABC <MODE:2>CW <TX_PWR:1>5 ",
       {"date=bad date", "time=noon", "frequency=QRG"}},
      {"a mode that ADIF doesn't know",
       Qso({"K1ABC", "", "", "1296.123456/RTTY45", " ", ""}),
       "<CALL:5>K1ABC <FREQ:11>1296.123456 ",
       {"mode=RTTY45"}},
      {"the log's comment alone",
       Qso({"K1ABC", "", "", "", "QRP", ""}, {{QsoField::kComment, "tnx fer call"}}),
       "<CALL:5>K1ABC <COMMENT:12>tnx fer call ",
       {"power=QRP"}},
      {"a logged field makes its text needless",
       Qso({"K1ABC", "17-Dec-26", "", "", "80% EFLW", ""}, {{QsoField::kTxPwr, "80"}}),
       "<CALL:5>K1ABC <QSO_DATE:8>20261217 <TX_PWR:2>80 ",
       {}},
  };
  for (const Case& c : cases) {
    const Written w = WriteOne(c.qso);
    EXPECT_EQ(w.fields, c.fields) << c.name;
    EXPECT_EQ(w.leftOut, c.leftOut) << c.name;
  }
}

TEST(AdifExport, NamesWhatWasLeftOutQsoByQso) {
  const auto list = ListOf({{"K1ABC", "17-Dec-26", "12:34", "14.025 CW", "80% EFLW", "599"},
                            {"W1AW", "17-Dec-26", "12:35", "14.025 CW", "100", "599"},
                            {"", "noon", "12:36", "14.025 CW", "QRP", "599"}});
  const AdifExport file = MakeAdifExport(*list, Options());
  // QSOs are numbered from 1, the call in brackets only when there is one, and each text gets its
  // own line.
  EXPECT_EQ(LeftOutLines(file.leftOut, 10),
            "QSO 1 (K1ABC): power \"80% EFLW\" left out\n"
            "QSO 3: date \"noon\" left out\n"
            "QSO 3: power \"QRP\" left out\n"
            "3 texts that no ADIF field can hold were left out.\n");
  // At most the given number of lines, then the count of the rest, then the summary.
  EXPECT_EQ(LeftOutLines(file.leftOut, 1),
            "QSO 1 (K1ABC): power \"80% EFLW\" left out\n"
            "and 2 more\n"
            "3 texts that no ADIF field can hold were left out.\n");
  // A limit of 0 shows no line; one text takes the singular summary, and no text at all gives an
  // empty string.
  EXPECT_EQ(LeftOutLines({file.leftOut[2]}, 0),
            "and 1 more\n"
            "1 text that no ADIF field can hold was left out.\n");
  EXPECT_EQ(LeftOutLines({}, 10), "");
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
  const std::string file = MakeAdifExport(*list, Options()).bytes;
  QsoList back;
  MemoryReader in(file);
  ImportTextSource source(in);
  RecordingProgress progress;
  ImportFilter any;
  // '*' takes QSOs whatever their QSL sent mark, and every exported record carries QSL_SENT Y.
  any.sentChoice = '*';
  const ImportReport report = AdifImporter(any).Read(source, back, progress);
  EXPECT_EQ(report.error, ImportError::kNone);
  EXPECT_EQ(Records(back), Records(*list));

  // The importer's own default choice, QSOs not yet sent, passes none of them.
  QsoList unsent;
  MemoryReader again(file);
  ImportTextSource source2(again);
  // The default filter passes only QSOs not yet sent, so no exported record gets through.
  AdifImporter(ImportOptions::AdifInitial().MakeFilter()).Read(source2, unsent, progress);
  EXPECT_EQ(unsent.Count(), 0);
}

TEST(AdifExport, WritesTheFileOrSaysWhyNot) {
  testing::TempDir dir;
  const auto list = ListOf({{"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"}});
  const std::string path = dir.Path("out.adi");
  std::string error;
  ASSERT_TRUE(ExportAdif(*list, Options(), path, &error)) << error;
  EXPECT_EQ(testing::ReadFileBytes(path), MakeAdifExport(*list, Options()).bytes);

  // A path in a folder that doesn't exist fails with a message, and afterwards the folder still
  // holds out.adi alone.
  EXPECT_FALSE(ExportAdif(*list, Options(), dir.Path("no such folder/out.adi"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::EntriesOf(dir.path()), std::vector<std::string>{"out.adi"});
}

}  // namespace
}  // namespace carteo
