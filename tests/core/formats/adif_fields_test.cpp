#include "formats/adif_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace carteo {
namespace {

std::string DateOrNone(std::string_view text) {
  const std::optional<CalendarDate> d = ReadCardDate(text);
  return d ? AdifDate(*d) : "none";
}

TEST(ReadCardDate, ReadsTheCardDateAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"15-Mar-02", "20020315"}, {"5-Mar-02", "20020305"},  {"05-Mar-02", "20020305"},
      {"31-Dec-79", "20791231"},                             // 00 to 79 are this century
      {"1-Jan-80", "19800101"},                              // 80 to 99 the last
      {"15-MAR-02", "20020315"}, {"29-Feb-00", "20000229"},  // 2000 is a leap year
      {"29-Feb-01", "none"},     {"31-Apr-02", "none"},     {"0-Mar-02", "none"},
      {"15-Xyz-02", "none"},     {"15-Mar-2002", "none"},   {"15-Mar-2", "none"},
      {"115-Mar-02", "none"},    {"-Mar-02", "none"},       {"15 Mar 02", "none"},
      {"20020315", "none"},  // an ADIF date whose month the importer refused stays as read
      {"2002-03-15", "none"},    {"+5-Mar-02", "none"},     {"", "none"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DateOrNone(in), out) << "date \"" << in << "\"";
}

TEST(NextDay, CrossesMonthsYearsAndLeapDays) {
  const std::pair<CalendarDate, const char*> cases[] = {
      {{2002, 3, 15}, "20020316"}, {{2002, 3, 31}, "20020401"}, {{1999, 12, 31}, "20000101"},
      {{2000, 2, 28}, "20000229"}, {{2001, 2, 28}, "20010301"}, {{2000, 2, 29}, "20000301"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AdifDate(NextDay(in)), out) << out;
}

TEST(ReadCardTime, ReadsHoursAndMinutes) {
  struct Case {
    const char* in;
    const char* hhmm;  // "none": refused
    bool nextDay;
  };
  const Case cases[] = {
      {"12:34", "1234", false},  {"00:00", "0000", false}, {"23:59", "2359", false},
      {"24:00", "0000", true},   {"2400", "0000", true},   {"1234", "1234", false},
      {"24:01", "none", false},  {"25:00", "none", false}, {"12:60", "none", false},
      {"1:34", "none", false},   {"12:3", "none", false},  {"12-34", "none", false},
      {"123456", "none", false}, {"ab:cd", "none", false}, {"", "none", false},
  };
  for (const Case& c : cases) {
    const std::optional<AdifTime> t = ReadCardTime(c.in);
    EXPECT_EQ(t ? t->hhmm : "none", c.hhmm) << "time \"" << c.in << "\"";
    EXPECT_EQ(t && t->nextDay, c.nextDay) << "time \"" << c.in << "\"";
  }
}

TEST(SplitFreqMode, SplitsWhereTheSourceJoined) {
  struct Case {
    const char* in;
    const char* freq;  // "none": no place to split
    const char* mode;
  };
  const Case cases[] = {
      {"14.025 CW", "14.025", "CW"},
      {"14025.5 / CW", "14025.5", "CW"},      // a transfer
      {"14025 / PSK 31", "14025", "PSK 31"},  // the first " / " counts
      {"14.025 ", "14.025", ""},              // no mode
      {" CW", "", "CW"},                      // no frequency
      {" ", "", ""},
      {"", "", ""},
      {"20mtr CW", "20mtr", "CW"},
      {"14025 kHz CW", "14025 kHz", "CW"},  // the last blank
      {"14.025CW", "none", ""},
      {"1296.123456/RTTY45", "none", ""},
  };
  for (const Case& c : cases) {
    const std::optional<FreqModeParts> p = SplitFreqMode(c.in);
    EXPECT_EQ(p ? std::string(p->freq) : "none", c.freq) << "\"" << c.in << "\"";
    if (p) {
      EXPECT_EQ(p->mode, c.mode) << "\"" << c.in << "\"";
    }
  }
}

TEST(ReadFrequency, BandsAndFrequenciesInMHz) {
  struct Case {
    const char* in;
    const char* field;  // "BAND", "FREQ" or "none"
    const char* value;
  };
  const Case cases[] = {
      {"20M", "BAND", "20M"},
      {"70cm", "BAND", "70cm"},  // as written: ADIF reads band names in any case
      {"2190M", "BAND", "2190M"},
      {"1.25M", "BAND", "1.25M"},
      {"20mtr", "BAND", "20M"},  // the TR label importer's band
      {"160MTR", "BAND", "160M"},
      {"75mtr", "none", ""},  // no band of ADIF's
      {"11M", "none", ""},
      {"70cmtr", "none", ""},
      {"14.025", "FREQ", "14.025"},  // MHz keep their digits
      {"14.0250", "FREQ", "14.0250"},
      {"7", "FREQ", "7"},
      {"144.300", "FREQ", "144.300"},
      {"1296", "FREQ", "1296"},        // 23 cm, not 1.296 MHz
      {"10368.1", "FREQ", "10368.1"},  // 3 cm
      {"14025", "FREQ", "14.025"},     // kHz
      {"7074.5", "FREQ", "7.0745"},
      {"1836", "FREQ", "1.836"},
      {"3500", "FREQ", "3.5"},         // 80 m before 9 cm
      {"10136", "FREQ", "10.136"},     // 30 m before 3 cm
      {"144300", "FREQ", "144.3"},     // 2 m before 2 mm
      {"475", "FREQ", "0.475"},        // 630 m
      {"137", "FREQ", "0.137"},        // 2190 m
      {"14025000", "FREQ", "14.025"},  // Hz
      {"3500000", "FREQ", "3.5"},
      {"14.5", "FREQ", "14.5"},  // outside every band: by size
      {"15000", "FREQ", "15"},
      {"15000000", "FREQ", "15"},
      {"14025kHz", "FREQ", "14.025"},  // a unit decides
      {"14025 KHZ", "FREQ", "14.025"},
      {"14.025MHz", "FREQ", "14.025"},
      {"10.368 GHz", "FREQ", "10368"},
      {"14025000Hz", "FREQ", "14.025"},
      {"1296 kHz", "FREQ", "1.296"},
      {".5", "FREQ", ".5"},
      {"0", "none", ""},
      {"0.000", "none", ""},
      {"14,025", "none", ""},
      {"14.025.1", "none", ""},
      {"-14.025", "none", ""},
      {"14025 kc", "none", ""},
      {"QRG", "none", ""},
      {".", "none", ""},
  };
  for (const Case& c : cases) {
    const std::optional<AdifFrequency> f = ReadFrequency(c.in);
    const std::string field = !f ? "none" : f->field == FrequencyField::kBand ? "BAND" : "FREQ";
    EXPECT_EQ(field, c.field) << "\"" << c.in << "\"";
    if (f) {
      EXPECT_EQ(f->value, c.value) << "\"" << c.in << "\"";
    }
  }
}

TEST(IsPlainNumber, DigitsAndOnePoint) {
  for (const char* yes : {"100", "0.5", "5.", ".5", "007"}) EXPECT_TRUE(IsPlainNumber(yes)) << yes;
  for (const char* no : {"", " ", ".", "100W", "-5", "+5", "1.2.3", "1 0", "QRP"}) {
    EXPECT_FALSE(IsPlainNumber(no)) << no;
  }
}

}  // namespace
}  // namespace carteo
