#include "formats/adif_datagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carteo {
namespace {

std::vector<std::string> Lines(const std::vector<LiveQso>& qsos) {
  std::vector<std::string> out;
  for (const LiveQso& q : qsos) {
    out.push_back(q.call + "|" + q.date + "|" + q.time + "|" + q.freqMode + "|" + q.power + "|" +
                  q.report);
  }
  return out;
}

TEST(AdifDatagram, TakesEachRecordByTheImportersFieldRules) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> qsos;
  };
  const Case cases[] = {
      {"two records, no header",
       "<CALL:5>K1ABC<QSO_DATE:8>20020315<TIME_ON:4>1234<FREQ:6>14.025<MODE:2>CW<RST_SENT:3>599"
       "<EOR><CALL:4>W1AW<QSO_DATE:8>20020315<TIME_ON:6>123430<BAND:3>20M<MODE:3>SSB<EOR>",
       {"K1ABC|15-Mar-02|12:34|14.025 CW| |599", "W1AW|15-Mar-02|12:35|20M SSB| |"}},
      {"a header with text and tags",
       "Sent by a logger\n<adif_ver:5>3.1.4 <programid:4>Test <eoh>\n"
       "<call:5>K1ABC <qso_date:8>20020315 <time_on:4>1234 <freq:6>14.025 <mode:2>CW <eor>\n",
       {"K1ABC|15-Mar-02|12:34|14.025 CW| |"}},
      {"tags in any case, no final EOR",
       "<Call:5>K1ABC<Qso_Date:8>20020315<TIME_on:4>1234<mOdE:4>MFSK<SubMode:3>FT4<tx_pwr:2>50"
       "<Rst_Sent:3>-05",
       {"K1ABC|15-Mar-02|12:34| FT4|50|-05"}},
      {"a record without a call is left out",
       "<mode:2>CW<eor><call:4>W1AW<qso_date:8>20020315<time_on:4>1234<eor>",
       {"W1AW|15-Mar-02|12:34| | |"}},
      {"the QSL-sent, date and range filters don't apply",
       "<call:4>W1AW<qsl_sent:1>Y<qso_date:8>19800101<time_on:4>0000<eor>",
       {"W1AW|1-Jan-80|00:00| | |"}},
      {"a '<' inside the last value is no cut tag",
       "<call:4>W1AW<qso_date:8>20020315<time_on:4>1234<comment:3>a<b",
       {"W1AW|15-Mar-02|12:34| | |"}},
  };
  for (const Case& c : cases) {
    std::vector<LiveQso> qsos;
    EXPECT_EQ(DecodeAdifText(c.text, qsos), LiveRefusal::kNone) << c.name;
    EXPECT_EQ(Lines(qsos), c.qsos) << c.name;
  }
}

TEST(AdifDatagram, RefusesTheWholeTextAndKeepsWhatWasThere) {
  struct Case {
    const char* name;
    const char* text;
    LiveRefusal refusal;
  };
  const Case cases[] = {
      {"empty", "", LiveRefusal::kNoQso},
      {"a header alone", "<adif_ver:5>3.1.4<eoh>", LiveRefusal::kNoQso},
      {"no tag", "K1ABC 599", LiveRefusal::kNoQso},
      {"a value cut after a good record",
       "<call:4>W1AW<qso_date:8>20020315<time_on:4>1234<eor><call:5>K1A",
       LiveRefusal::kAdifValueCut},
      {"cut inside the tag after the time", "<call:4>W1AW<qso_date:8>20020315<time_on:4>1234<fr",
       LiveRefusal::kAdifTagCut},
      {"cut inside the time's tag", "<call:4>W1AW<qso_date:8>20020315<ti",
       LiveRefusal::kAdifTagCut},
      {"cut before the time", "<call:4>W1AW<qso_date:8>20020315", LiveRefusal::kNoDateTime},
      {"a good record, then one cut before its time",
       "<call:4>W1AW<qso_date:8>20020315<time_on:4>1234<eor>"
       "<call:5>K1ABC<qso_date:8>20020315<eor>",
       LiveRefusal::kNoDateTime},
      {"a record without a date", "<call:4>W1AW<time_on:4>1234<eor>", LiveRefusal::kNoDateTime},
  };
  for (const Case& c : cases) {
    std::vector<LiveQso> qsos(1);
    EXPECT_EQ(DecodeAdifText(c.text, qsos), c.refusal) << c.name;
    EXPECT_EQ(qsos.size(), 1u) << c.name;
  }
}

TEST(AdifDatagram, TakesNoMoreThanAFullListFromOneText) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "<call:4>W1AW<qso_date:8>20020315<time_on:4>1234<eor>";
  std::vector<LiveQso> qsos;
  EXPECT_EQ(DecodeAdifText(text, qsos), LiveRefusal::kNone);
  EXPECT_EQ(qsos.size(), kMaxQsosPerDatagram);
}

}  // namespace
}  // namespace carteo
