#pragma once
// Reads the texts of the QSO list back into the values of ADIF fields, for the export that hands
// the list to a logging program. The list holds its texts as its sources wrote them; these read
// the forms the importers and the transfer store (15-Mar-02, 12:34, 14.025 CW, 20M SSB,
// 1296.123456/RTTY45), what a user types (2026-12-17, 9:05, 50W) and what a logging program
// plainly meant (14025 CW in kHz, 7,100000 SSB), and refuse everything else rather than guess.

#include <optional>
#include <string>
#include <string_view>

namespace carteo {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's length
};

// The card date D-Mon-YY: a day of one or two digits, an English month abbreviation (any letter
// case) and a two-digit year, 00 to 79 for 2000 to 2079 and 80 to 99 for 1980 to 1999; or a date
// as typed or logged, YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD, from 1930 on (ADIF's first year).
// Nothing for another form or a day the month doesn't have (31-Apr-02, 29-Feb-01).
std::optional<CalendarDate> ReadQsoDate(std::string_view text);
CalendarDate NextDay(CalendarDate date);
// YYYYMMDD
std::string AdifDate(CalendarDate date);

struct AdifTime {
  std::string digits;    // HHMM, or HHMMSS when the text gave seconds
  bool nextDay = false;  // the text was the midnight at the end of the day, 24:00
};

// H:MM or HH:MM (the card time), HHMM, or H:MM:SS or HH:MM:SS; hours 00 to 23, minutes and seconds
// 00 to 59. 24:00 (24:00:00, 2400), which rounding the last half minute of a day gives, is 0000 of
// the next day. Nothing otherwise.
std::optional<AdifTime> ReadQsoTime(std::string_view text);

struct FreqModeParts {
  std::string_view freq;
  std::string_view mode;
};

// Splits the frequency-and-mode text where its source joined it: at the first " / " (a transfer
// from a logging program), else at the last blank (the importers), else in the transfer's compact
// forms: at the first "/" (1296.123456/RTTY45), or where the number ends and a letter follows when
// the frequency fills the transfer's 15 places or the text its 19 (144.3000000000PSK31). An empty
// text gives two empty parts; a text of no such form gives nothing.
std::optional<FreqModeParts> SplitFreqMode(std::string_view text);

enum class FrequencyField { kBand, kFreq };

struct AdifFrequency {
  FrequencyField field = FrequencyField::kFreq;
  std::string value;  // a band name, or a frequency in MHz
};

// A band name that ADIF knows (20M, 70cm, 2190m; any letter case), also in the form 20mtr,
// becomes BAND. A number (its decimal point a "." or a lone ",", as some logs write it) becomes
// FREQ in MHz: with a unit (Hz, kHz, MHz, GHz, any letter case)
// it is converted by it; without one it is read as Hz, kHz or MHz, the first that lies inside an
// amateur band (14025000, 14025 and 14.025 all give 14.025; 1296 is 23 cm, 475 is 630 m), and
// when none does, by its size: below 1000 MHz, below 1000000 kHz, above that Hz. A number read as
// MHz keeps its digits as written. Nothing for anything else, and for zero.
std::optional<AdifFrequency> ReadFrequency(std::string_view text);

// TX_PWR in watts: a number, or a number with the unit W, mW or kW (any letter case, a blank
// between or not): 50W gives 50, 1.5 kW 1500. Nothing otherwise.
std::optional<std::string> ReadPower(std::string_view text);

// Decimal digits with at most one decimal point, at least one digit and no sign: a power or a
// frequency as ADIF writes a number.
bool IsPlainNumber(std::string_view text);

}  // namespace carteo
