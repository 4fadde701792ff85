#include "formats/conversions.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

struct Case {
  const char* in;
  const char* out;
};

void CheckAll(void (*convert)(std::string&), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string text = c.in;
    convert(text);
    EXPECT_EQ(text, c.out) << "input \"" << c.in << "\"";
  }
}

TEST(ConvertAdifDate, TurnsCompactDatesIntoCardDates) {
  CheckAll(ConvertAdifDate, {
                                {"20020315", "15-Mar-02"},
                                {"20020305", "5-Mar-02"},  // no leading zero on the day
                                {"19991215", "15-Dec-99"},
                                {"18991231", "31-Dec-99"},  // the century is not looked at
                                {"20020101", "1-Jan-02"},
                                {"20021231", "31-Dec-02"},
                                {"20020015", "20020015"},  // month 0
                                {"20021301", "20021301"},  // month 13
                                {"2002AB15", "2002AB15"},  // no month digits
                            });
}

TEST(NormalizeDate, ReadsTheThreeLogFormsAndLeavesOthers) {
  CheckAll(NormalizeDate, {
                              {"2002/03/15", "15-Mar-02"},
                              {"2002-03-15", "15-Mar-02"},
                              {"20020315", "15-Mar-02"},
                              {"19991231", "31-Dec-99"},
                              {"2002-03-15 12:34", "15-Mar-02"},  // text behind the day ignored
                              {"2002-13-01", "2002-13-01"},
                              {"1899/12/31", "1899/12/31"},  // neither 19 nor 20 in front
                              {"03/15/2002", "03/15/2002"},
                              {"15-Mar-02", "15-Mar-02"},
                              {"2002.03.15", "2002.03.15"},  // not eight digits, no separators
                              {"2002/03-15", "2002/03-15"},  // mixed separators: 2002 < 19000101
                              {"2002", "2002"},
                              {"20", "20"},
                              {"", ""},
                          });
}

TEST(RoundTime, RoundsToTheMinuteWithoutWrappingHours) {
  CheckAll(RoundTime, {
                          {"123429", "12:34"},
                          {"123430", "12:35"},
                          {"125931", "13:00"},
                          {"125945", "13:00"},
                          {"090000", "09:00"},
                          {"005930", "01:00"},
                          {"005929", "00:59"},
                          {"235930", "24:00"},  // the date beside it is not touched
                          {"235945", "24:00"},
                          {"000000", "00:00"},
                      });
}

TEST(AddBandUnit, PutsTheUnitBehindTheFirstMatchingBand) {
  CheckAll(AddBandUnit, {
                            {"20CW", "20mtr CW"},
                            {"160SSB", "160mtr SSB"},
                            {"40", "40mtr "},
                            {"2FM", "2mtr FM"},
                            {"6CW", "6mtr CW"},
                            {"1296", "12mtr 96"},  // 12 is tried before 2
                            {"10RTTY", "10mtr RTTY"},
                            {"75SSB", "75mtr SSB"},
                            {"14.025CW", "14.025CW"},
                            {"", ""},
                        });
}

}  // namespace
}  // namespace carteo
