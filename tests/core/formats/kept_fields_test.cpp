// The fields a QSO keeps besides its six texts: read from ADIF files byte for byte, written back
// out by the ADIF export as the source gave them, and filled by the live sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "formats/adif_datagram.h"
#include "formats/adif_importer.h"
#include "formats/adif_writer.h"
#include "formats/wsjtx_message.h"
#include "support/import_test_support.h"
#include "support/numbered.h"
#include "support/wsjtx_datagram.h"

namespace carteo {
namespace {

using testing::Records;

// With '*' the QSL-sent test keeps every record, so the tests below see each record the file
// holds.
ImportFilter AnySent() {
  ImportFilter filter;
  filter.sentChoice = '*';
  return filter;
}

// Reads data through an in-memory reader into list. An empty split reads it in one part, and the
// progress is recorded but never checked.
QsoList& Import(std::string_view data, QsoList& list, AdifSplit split = {}) {
  MemoryReader in(data);
  ImportTextSource source(in);
  RecordingProgress progress;
  AdifImporter(AnySent(), std::move(split)).Read(source, list, progress);
  return list;
}

// A fixed version and time make exports comparable byte for byte. The date also comes back as
// QSLSDATE 20261216 in the exported records.
AdifExportOptions Options() {
  AdifExportOptions o;
  o.programVersion = "1.0.0";
  o.now = {2026, 12, 16, 21, 5, 9};
  return o;
}

// NAME=value lines of the fields, in the table's order, without the QSL marks that the export sets.
std::string FieldLines(const QsoFields& fields) {
  std::string s;
  for (const auto& [field, value] : fields) {
    if (field == QsoField::kQslSent || field == QsoField::kQslSentVia) continue;
    s.append(RowOf(field).adifName).append("=").append(value).append("\n");
  }
  return s;
}

std::vector<std::string> FieldsOf(const QsoList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(FieldLines(list.At(i)->fields));
  return out;
}

// The record lines of an exported file, without the header.
std::string RecordsOf(const std::string& file) {
  // 6 is the length of "<EOH>\n", so the result starts at the first record.
  return file.substr(file.find("<EOH>\n") + 6);
}

TEST(KeptFields, EveryAdifFixtureComesBackThroughExportAndImport) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(CARTEO_TEST_DATA))) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".adi" && ext != ".adif") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    std::string data;
    // Each fixture is read with a cap of 1 << 20 = 1048576 bytes.
    ASSERT_TRUE(ReadWholeFile(entry.path().string(), data, 1 << 20)) << name;
    QsoList first;
    Import(data, first);
    const std::string exported = MakeAdifExport(first, Options()).bytes;
    QsoList back;
    Import(exported, back);
    EXPECT_EQ(Records(back), Records(first)) << name;
    EXPECT_EQ(FieldsOf(back), FieldsOf(first)) << name;
    // And the export of the list read back is the same file.
    EXPECT_EQ(MakeAdifExport(back, Options()).bytes, exported) << name;
  }
  // Without this, a missing or empty data directory would let the test pass with nothing checked.
  EXPECT_GT(files, 0);
}

TEST(KeptFields, TheFieldsOfEachRecordAreTheFilesOwn) {
  QsoList list;
  Import(testing::Fixture("adif_crlf.adi"), list);
  ASSERT_GE(list.Count(), 3);
  EXPECT_EQ(FieldLines(list.At(0)->fields),
            "QSO_DATE=20020315\nTIME_ON=123430\nFREQ=14.025\nMODE=CW\nTX_PWR=100\n"
            "RST_SENT=599\n");
  EXPECT_EQ(list.At(1)->fields.Get(QsoField::kBand), "40M");
  EXPECT_EQ(list.At(2)->fields.Get(QsoField::kTimeOn), "235930");
}

// Fields as a logger writes them that the card's texts can't carry back to an ADIF field.
TEST(KeptFields, TheExportWritesWhatWasLogged) {
  struct Case {
    const char* name;
    std::string adif;
    std::string card;      // the six texts the import makes
    std::string exported;  // the record as the export writes it
  };
  // Three cases follow. First, the card text "50W" keeps its unit. Second, the card rounds 235959
  // to "24:00", yet the export writes the kept 235959, and the file's QSL_SENT N and via D are
  // replaced by Y and B. Third, the Windows-1252 QTH of 7 bytes is exported as UTF-8 with length
  // 8, and COMMENT's length of 5 carries "a<b>c" whole. APP_X isn't written, and the fields follow
  // table order, not the file's.
  const Case cases[] = {
      {"a power with its unit, as WSJT-X writes it",
       "<CALL:5>K1ABC <QSO_DATE:8>20240315 <TIME_ON:6>123429 <FREQ:9>14.074000 <MODE:3>FT8 "
       "<TX_PWR:3>50W <EOR>",
       "K1ABC|15-Mar-24|12:34|14.074000 FT8|50W|",
       "<CALL:5>K1ABC <QSO_DATE:8>20240315 <TIME_ON:6>123429 <FREQ:9>14.074000 <MODE:3>FT8 "
       "<TX_PWR:3>50W <QSL_SENT:1>Y <QSLSDATE:8>20261216 <QSL_SENT_VIA:1>B <EOR>\n"},
      {"the last second of a day keeps its day",
       "<CALL:5>K1ABC <QSO_DATE:8>20240315 <TIME_ON:6>235959 <BAND:3>20m <MODE:4>MFSK "
       "<SUBMODE:3>FT4 <QSL_SENT:1>N <QSL_SENT_VIA:1>D <EOR>",
       "K1ABC|15-Mar-24|24:00|20m FT4| |",
       "<CALL:5>K1ABC <QSO_DATE:8>20240315 <TIME_ON:6>235959 <BAND:3>20m <MODE:4>MFSK "
       "<SUBMODE:3>FT4 <QSL_SENT:1>Y <QSLSDATE:8>20261216 <QSL_SENT_VIA:1>B <EOR>\n"},
      {"UTF-8 and Windows-1252 values, a comment with a '<', a field of no card text",
       "<CALL:4>DL1X <NAME:5>J\xC3\xB6rg <QTH:7>M\xFCnchen <COMMENT:5>a<b>c <GRIDSQUARE:4>JN58 "
       "<APP_X:3>abc <EOR>",
       "DL1X||| | |",
       "<CALL:4>DL1X <QSL_SENT:1>Y <QSLSDATE:8>20261216 <NAME:5>J\xC3\xB6rg "
       "<QTH:8>M\xC3\xBCnchen <GRIDSQUARE:4>JN58 <COMMENT:5>a<b>c <QSL_SENT_VIA:1>B <EOR>\n"},
  };
  for (const Case& c : cases) {
    QsoList list;
    Import(c.adif, list);
    ASSERT_EQ(list.Count(), 1) << c.name;
    EXPECT_EQ(testing::RecordLine(*list.At(0)), c.card) << c.name;
    const std::string exported = MakeAdifExport(list, Options()).bytes;
    EXPECT_EQ(RecordsOf(exported), c.exported) << c.name;
    QsoList back;
    Import(exported, back);
    // Reading the export back must give the same card texts and kept fields as the first import.
    EXPECT_EQ(Records(back), Records(list)) << c.name;
    EXPECT_EQ(FieldsOf(back), FieldsOf(list)) << c.name;
  }
}

// A long log is shared among threads; the records that the later parts read keep their fields too.
TEST(KeptFields, RecordsReadByTheThreadsKeepTheirFields) {
  std::string data = "header\n<EOH>\n";
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i);
    names.push_back(testing::Numbered("Op ", i));
    // The CALL length is 2 plus the digits, for "K", the number and "A"; for i = 42 that is
    // <CALL:4>K42A.
    data += testing::Numbered("<CALL:", static_cast<long long>(2 + n.size()), ">K", n,
                              "A <NAME:", static_cast<long long>(names.back().size()), ">",
                              names.back(), "\n<EOR>\n");
  }
  std::vector<std::uint64_t> cuts;
  // Cuts every 997 bytes from offset 100 fall at places unrelated to record bounds, so some
  // records straddle a cut and must still keep their NAME.
  for (std::size_t at = 100; at < data.size(); at += 997) cuts.push_back(at);
  QsoList list;
  Import(data, list, AdifSplit{0, cuts});
  ASSERT_EQ(list.Count(), 300);
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.At(i)->fields.Get(QsoField::kName), names[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(KeptFields, LiveAdifRecordsKeepTheirOwnFields) {
  std::vector<LiveQso> qsos;
  ASSERT_EQ(DecodeAdifText("<PROGRAMID:3>ABC <NAME:3>Hdr <EOH><CALL:2>K1 <NAME:3>Ann "
                           "<QSO_DATE:8>20240315 <TIME_ON:4>1234 <EOR>"
                           "<call:2>K2 <gridsquare:4>FN42 <qso_date:8>20240315 <time_on:4>1235",
                           qsos),
            LiveRefusal::kNone);
  ASSERT_EQ(qsos.size(), 2u);
  // The header's NAME before <EOH> isn't given to the first record, and the second record's
  // lower-case names and missing <EOR> still give a record. CALL is a card text, so it isn't among
  // the fields.
  EXPECT_EQ(FieldLines(qsos[0].fields), "QSO_DATE=20240315\nTIME_ON=1234\nNAME=Ann\n");
  EXPECT_EQ(FieldLines(qsos[1].fields), "QSO_DATE=20240315\nTIME_ON=1235\nGRIDSQUARE=FN42\n");
}

TEST(KeptFields, WsjtxMessagesGiveWhatTheyCarry) {
  // A type 5 of WSJT-X 2.x, with an operator.
  const std::string qsoLogged =
      testing::WsjtxDatagram(5, "WSJT-X")
          .DateTime(testing::kMarch15th2024, (12 * 3600 + 35 * 60) * 1000)
          .Text("K1ABC")
          .Text("FN42")
          .U64(14074000)
          .Text("FT8")
          .Text("-10")
          .Text("-12")
          .Text("50W")
          .Text("tnx")
          .Text("Bob")
          .DateTime(testing::kMarch15th2024, (23 * 3600 + 59 * 60 + 59) * 1000)
          .Text("K1OP")
          .Text("W1AW")
          .Text("FN31")
          .Text("")
          .Text("")
          .Text("TR")
          .bytes();
  struct Case {
    const char* name;
    std::string datagram;
    std::string fields;
  };
  // In QSO Logged, TIME_ON comes from the second date-time (23:59:59), not the 12:35 one, and
  // 14074000 becomes FREQ=14.074, that is 14074000 / 1000000. The two empty texts give no field.
  // The Logged ADIF datagram keeps its FREQ text 14.074000 as written.
  const Case cases[] = {
      {"QSO Logged", qsoLogged,
       "QSO_DATE=20240315\nTIME_ON=235959\nNAME=Bob\nFREQ=14.074\nMODE=FT8\nTX_PWR=50W\n"
       "RST_SENT=-10\nRST_RCVD=-12\nGRIDSQUARE=FN42\nMY_GRIDSQUARE=FN31\nPROP_MODE=TR\n"
       "STATION_CALLSIGN=W1AW\nOPERATOR=K1OP\nCOMMENT=tnx\n"},
      {"Logged ADIF", testing::LoggedAdifDatagram(),
       "QSO_DATE=20240315\nTIME_ON=123429\nNAME=Bob\nBAND=20m\nFREQ=14.074000\nMODE=FT8\n"
       "TX_PWR=100\nRST_SENT=-10\nRST_RCVD=-12\nGRIDSQUARE=FN42\nMY_GRIDSQUARE=FN31\n"
       "STATION_CALLSIGN=W1AW\nCOMMENT=tnx\n"},
  };
  for (const Case& c : cases) {
    WsjtxMessage m;
    ASSERT_EQ(DecodeWsjtxMessage(c.datagram, m), LiveRefusal::kNone) << c.name;
    ASSERT_EQ(m.qsos.size(), 1u) << c.name;
    EXPECT_EQ(FieldLines(m.qsos[0].fields), c.fields) << c.name;
  }
}

}  // namespace
}  // namespace carteo
