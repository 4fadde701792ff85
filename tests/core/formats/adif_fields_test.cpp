/*
 * Checks the converters that turn a log's free text into ADIF field values: QSO dates, times,
 * frequency-and-mode pairs, frequencies, plain numbers and power. Each test walks a table of
 * inputs and expected outputs in a loop. The input is streamed into the failure message, so a
 * failing row names itself. A refused input is written as "none", and each converter's optional
 * result is mapped to that word before comparing.
 */
#include "formats/adif_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace carteo {
namespace {

// An accepted date is formatted by AdifDate as eight digits, year first, so one string compare
// checks year, month and day together.
std::string DateOrNone(std::string_view text) {
  const std::optional<CalendarDate> d = ReadQsoDate(text);
  return d ? AdifDate(*d) : "none";
}

// The card form is day, three-letter month in any case, and a two-digit year, with the century
// split at 79/80. A typed date needs a four-digit year, with both separators alike or none. The
// calendar is checked: 29 February passes in 2000 but not in 2001.
TEST(ReadQsoDate, ReadsTheCardDateAndTypedDates) {
  const std::pair<const char*, const char*> cases[] = {
      {"15-Mar-02", "20020315"},
      {"5-Mar-02", "20020305"},
      {"05-Mar-02", "20020305"},
      {"31-Dec-79", "20791231"},  // 00 to 79 are this century
      {"1-Jan-80", "19800101"},   // 80 to 99 the last
      {"15-MAR-02", "20020315"},
      {"29-Feb-00", "20000229"},  // 2000 is a leap year
      {"29-Feb-01", "none"},
      {"31-Apr-02", "none"},
      {"0-Mar-02", "none"},
      {"15-Xyz-02", "none"},
      {"15-Mar-2002", "none"},
      {"15-Mar-2", "none"},
      {"115-Mar-02", "none"},
      {"-Mar-02", "none"},
      {"15 Mar 02", "none"},
      {"+5-Mar-02", "none"},
      {"", "none"},
      // As typed or as a log gives it.
      {"2026-12-17", "20261217"},
      {"2026/12/17", "20261217"},
      {"20261217", "20261217"},
      {"1930-01-01", "19300101"},
      {"2000-02-29", "20000229"},
      {"20021301", "none"},  // an ADIF date whose month the importer refused stays as read
      {"2001-02-29", "none"},
      {"2002-00-15", "none"},
      {"2002-03-00", "none"},
      {"1929-12-31", "none"},  // before ADIF's first year
      {"2026-12/17", "none"},
      {"2026-1-17", "none"},
      {"26-12-17", "none"},
      {"2026-12-1x", "none"},
      {"2026121", "none"},
      {"202612170", "none"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DateOrNone(in), out) << "date \"" << in << "\"";
}

// NextDay must carry into the month and the year and across the leap day: 28 February 2000 is
// followed by the 29th, 28 February 2001 by 1 March.
TEST(NextDay, CrossesMonthsYearsAndLeapDays) {
  const std::pair<CalendarDate, const char*> cases[] = {
      {{2002, 3, 15}, "20020316"}, {{2002, 3, 31}, "20020401"}, {{1999, 12, 31}, "20000101"},
      {{2000, 2, 28}, "20000229"}, {{2001, 2, 28}, "20010301"}, {{2000, 2, 29}, "20000301"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AdifDate(NextDay(in)), out) << out;
}

// Accepted times come back as four or six digits, with hours padded to two ("9:05" gives "0905").
// Minutes and seconds must be two digits below 60. Midnight written as 24:00 or 24:00:00 becomes
// zeros with nextDay set, while 24:01 or 24:00:01 is refused.
TEST(ReadQsoTime, ReadsHoursMinutesAndSeconds) {
  struct Case {
    const char* in;
    const char* digits;  // "none": refused
    // Set only for the 24:00 forms, which belong to the following day.
    bool nextDay;
  };
  const Case cases[] = {
      {"12:34", "1234", false},     {"00:00", "0000", false},      {"23:59", "2359", false},
      {"24:00", "0000", true},      {"2400", "0000", true},        {"1234", "1234", false},
      {"9:05", "0905", false},      {"0:00", "0000", false},       {"12:34:56", "123456", false},
      {"9:05:30", "090530", false}, {"23:59:59", "235959", false}, {"24:00:00", "000000", true},
      {"24:01", "none", false},     {"25:00", "none", false},      {"12:60", "none", false},
      {"12:3", "none", false},      {"12-34", "none", false},      {"123456", "none", false},
      {"ab:cd", "none", false},     {"", "none", false},           {"12:34:60", "none", false},
      {"24:00:01", "none", false},  {"12:34:5", "none", false},    {"12:34-56", "none", false},
      {"123:45", "none", false},    {":12", "none", false},        {"12:34:56:00", "none", false},
      {"1:2", "none", false},       {"12:", "none", false},        {"9:0a", "none", false},
  };
  for (const Case& c : cases) {
    const std::optional<AdifTime> t = ReadQsoTime(c.in);
    EXPECT_EQ(t ? t->digits : "none", c.digits) << "time \"" << c.in << "\"";
    // A refused time reads as false here, so every refused row lists false.
    EXPECT_EQ(t && t->nextDay, c.nextDay) << "time \"" << c.in << "\"";
  }
}

// The split falls at the first " / " when there is one, otherwise at the last blank, so "14025 kHz
// CW" keeps its unit with the frequency. Text without any blank splits only in the compact
// transfer forms; "14.025CW" and "20M" are refused.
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
      {"14.025CW", "none", ""},             // no form of a transfer's
      {"20M", "none", ""},
      // A transfer's compact forms: without the blanks, and the frequency's first 15 places run
      // into the mode, the whole cut to 19.
      {"1296.123456/RTTY45", "1296.123456", "RTTY45"},
      {"144.3000000000PSK31", "144.3000000000", "PSK31"},
      {"14.074000000000FT4", "14.074000000000", "FT4"},
      {"7.1000000000000OLI", "7.1000000000000", "OLI"},
      {"144.30000000000000", "none", ""},  // a number alone
  };
  for (const Case& c : cases) {
    const std::optional<FreqModeParts> p = SplitFreqMode(c.in);
    EXPECT_EQ(p ? std::string(p->freq) : "none", c.freq) << "\"" << c.in << "\"";
    if (p) {
      // The mode is compared only when a split was found.
      EXPECT_EQ(p->mode, c.mode) << "\"" << c.in << "\"";
    }
  }
}

// ADIF band names are kept as written, and the "mtr" suffix becomes "M" where ADIF has the band. A
// bare number may be read as MHz, kHz or Hz. When several readings fall in a band, the rows show
// the lowest winning: 3500 is 80 m, not 9 cm. When none does, size decides: 15000 gives 15. MHz
// keep their digits, but converted values drop needless zeros. A unit overrides the guess, and a
// comma is a decimal point only as the sole separator.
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
      {"14,025", "FREQ", "14.025"},  // a decimal comma
      {"7,100000", "FREQ", "7.100000"},
      {"14025,5 kHz", "FREQ", "14.0255"},
      {"1,296,000", "none", ""},
      {"14,025.5", "none", ""},
      {"14.025,5", "none", ""},
      {",", "none", ""},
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

// A plain number has at least one digit and at most one point, with no sign, blank or unit;
// leading zeros are allowed.
TEST(IsPlainNumber, DigitsAndOnePoint) {
  for (const char* yes : {"100", "0.5", "5.", ".5", "007"}) EXPECT_TRUE(IsPlainNumber(yes)) << yes;
  for (const char* no : {"", " ", ".", "100W", "-5", "+5", "1.2.3", "1 0", "QRP"}) {
    EXPECT_FALSE(IsPlainNumber(no)) << no;
  }
}

// A bare number comes back exactly as written. With a W, mW or kW unit, in any case and with or
// without a blank, it is converted to watts and written without needless zeros: "50.0W" gives 50,
// "500mW" gives 0.5 and "1.5 kW" gives 1500. Any other word or trailing text refuses the value.
TEST(ReadPower, WattsWithOrWithoutTheUnit) {
  const std::pair<const char*, const char*> cases[] = {
      {"100", "100"},       {".5", ".5"},        {"007", "007"},  // a plain number as written
      {"50W", "50"},        {"50 W", "50"},      {"50w", "50"},      {"50.0W", "50"},
      {"0,5W", "0.5"},      {"500mW", "0.5"},    {"1.5 kW", "1500"}, {"1KW", "1000"},
      {"80% EFLW", "none"}, {"QRP", "none"},     {"W", "none"},      {"50 Watt", "none"},
      {"-5W", "none"},      {"50W 5el", "none"}, {"", "none"},       {" ", "none"},
  };
  for (const auto& [in, out] : cases) {
    const std::optional<std::string> watts = ReadPower(in);
    EXPECT_EQ(watts.value_or("none"), out) << "power \"" << in << "\"";
  }
}

}  // namespace
}  // namespace carteo
