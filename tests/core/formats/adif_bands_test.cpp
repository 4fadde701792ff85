#include "formats/adif_bands.h"

#include <gtest/gtest.h>

#include <string_view>

namespace carteo {
namespace {

struct Case {
  const char* megahertz;
  std::string_view band;  // empty: none
};

void CheckBands(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(BandOfFrequency(c.megahertz), c.band) << "\"" << c.megahertz << "\"";
  }
}

TEST(BandOfFrequency, EdgesBelongToTheirBand) {
  CheckBands({
      {"0.1356", ""},       {"0.1357", "2190m"}, {"0.1378", "2190m"}, {"0.1379", ""},
      {"0.501", "560m"},    {"0.504", "560m"},   {"1.799999", ""},    {"1.8", "160m"},
      {"2.0", "160m"},      {"2.000001", ""},    {"5.06", "60m"},     {"5.45", "60m"},
      {"7.0255", "40m"},    {"14.000", "20m"},   {"14.074", "20m"},   {"14.35", "20m"},
      {"14.350000", "20m"}, {"14.3501", ""},     {"18.068", "17m"},   {"24.99", "12m"},
      {"29.7", "10m"},      {"29.70001", ""},    {"45", "8m"},        {"54", "6m"},
      {"54.0000005", ""},   {"54.000001", "5m"}, {"69.9", "5m"},      {"70", "4m"},
      {"144.174", "2m"},    {"148.0001", ""},    {"222", "1.25m"},    {"432.2", "70cm"},
      {"1296.2", "23cm"},   {"10368.1", "3cm"},  {"24250", "1.25cm"}, {"47088", "6mm"},
      {"119980", "2.5mm"},  {"123000", "2.5mm"}, {"250000", "1mm"},   {"300000", "submm"},
      {"7500000", "submm"}, {"7500000.1", ""},
  });
}

TEST(BandOfFrequency, OnlyPlainDecimalsAreNumbers) {
  CheckBands({
      {"", ""},
      {" 14.074 ", "20m"},
      {"14,074", ""},
      {"14.074 MHz", ""},
      {"1.4074e1", ""},
      {"0x0E", ""},
      {"-14.074", ""},
      {"+14.074", ""},
      {"inf", ""},
      {"nan", ""},
      {"14..074", ""},
      {"twenty", ""},
  });
}

}  // namespace
}  // namespace carteo
