#pragma once
// Turns the dates, times and band names of logging programs' files into the forms in which the QSO
// list holds them and cards print them: 15-Mar-02, 12:34, 20mtr CW. Each changes its text in place.

#include <string>
#include <string_view>

namespace carteo {

// The month abbreviations of the card date, January first.
inline constexpr std::string_view kMonthAbbreviations[12] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// YYYYMMDD to the card date; a month outside 1 to 12 leaves the text as it was. The century is not
// looked at: 18991231 gives 31-Dec-99.
void ConvertAdifDate(std::string& text);

// YYYYMMDD, YYYY/MM/DD or YYYY-MM-DD (beginning with 19 or 20) to the card date; anything else
// stays as written.
void NormalizeDate(std::string& text);

// HHMMSS to HH:MM, 30 seconds and more rounding up. Hours don't wrap (235930 gives 24:00) because
// the date beside the time is never touched.
void RoundTime(std::string& text);

// 20CW to 20mtr CW: the first band name that begins the text gets the unit behind it.
void AddBandUnit(std::string& text);

}  // namespace carteo
