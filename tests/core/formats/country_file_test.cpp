#include "formats/country_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace carteo {
namespace {

const std::string kFixture = CARTEO_TEST_DATA "/country/cty.dat";
const std::string kDebianFile = "/usr/share/hamradio-files/cty.dat";

const CountryFile& Fixture() {
  static const CountryFile file = [] {
    std::string error;
    auto loaded = LoadCountryFile(kFixture, &error);
    EXPECT_TRUE(loaded.has_value()) << error;
    return loaded ? std::move(*loaded) : CountryFile();
  }();
  return file;
}

// An entity line as the file writes it, of an entity in CQ zone 14, ITU zone 28, Europe.
std::string Header(const char* name, const char* prefix) {
  std::string line = name;
  line += ":  14:  28:  EU:   51.00:   -10.00:    -1.0:  ";
  line += prefix;
  line += ":\n";
  return line;
}

struct Expected {
  const char* call;
  const char* name;  // nullptr: no entity
  int cqZone;
  int ituZone;
  const char* continent;
  int dxcc;
};

void CheckLookups(const CountryFile& file, std::initializer_list<Expected> cases) {
  for (const Expected& c : cases) {
    const auto info = file.Lookup(c.call);
    if (c.name == nullptr) {
      EXPECT_FALSE(info.has_value()) << "\"" << c.call << "\" gave " << info->name;
      continue;
    }
    ASSERT_TRUE(info.has_value()) << "\"" << c.call << "\"";
    EXPECT_EQ(info->name, c.name) << "\"" << c.call << "\"";
    EXPECT_EQ(info->cqZone, c.cqZone) << "\"" << c.call << "\"";
    EXPECT_EQ(info->ituZone, c.ituZone) << "\"" << c.call << "\"";
    EXPECT_EQ(info->continent, c.continent) << "\"" << c.call << "\"";
    EXPECT_EQ(info->dxcc, c.dxcc) << "\"" << c.call << "\"";
  }
}

TEST(CountryFile, LooksUpCalls) {
  const char* germany = "Fed. Rep. of Germany";
  const char* usa = "United States of America";
  CheckLookups(Fixture(),
               {
                   {"1A0KM", "Sov Mil Order of Malta", 15, 28, "EU", 246},
                   {"DL1ABC", germany, 14, 28, "EU", 230},
                   {"dl1abc", germany, 14, 28, "EU", 230},
                   {" DL1ABC\t", germany, 14, 28, "EU", 230},
                   // Whole calls before prefixes, with their own zones.
                   {"DL0XX", germany, 15, 29, "EU", 230},
                   {"DL0XY", germany, 14, 28, "EU", 230},
                   {"9M4SDX", "Spratly Islands", 26, 50, "AS", 247},
                   {"9M2/PG5M", "Spratly Islands", 26, 50, "AS", 247},
                   {"9M2/PG5N", "West Malaysia", 28, 54, "AS", 299},
                   {"K1XX", usa, 3, 6, "NA", 291},  // Canada lists it again
                   {"K1XXA", usa, 5, 8, "NA", 291},
                   // The longest prefix and its overrides.
                   {"VE8ABC", "Canada", 2, 4, "NA", 1},
                   {"VE3XYZ", "Canada", 5, 9, "NA", 1},
                   {"TA1ABC", "Turkey", 20, 39, "EU", 390},
                   {"TA2ABC", "Turkey", 20, 39, "AS", 390},
                   // The entities of the WAE list alone are not looked at, though listed first.
                   {"TB1ABC", "Turkey", 20, 39, "AS", 390},
                   {"4U1A", "Austria", 15, 28, "EU", 206},
                   // Canary Islands lists EB8 before Spain does.
                   {"EB8ABC", "Canary Islands", 33, 36, "AF", 29},
                   {"EA1ABC", "Spain", 14, 37, "EU", 281},
                   // Operating suffixes, also those that are prefixes too.
                   {"DL1ABC/P", germany, 14, 28, "EU", 230},
                   {"DL1ABC/QRP", germany, 14, 28, "EU", 230},
                   {"DL1ABC/LH", germany, 14, 28, "EU", 230},
                   {"LH2AB", "Norway", 14, 18, "EU", 0},
                   {"DL1ABC//P", germany, 14, 28, "EU", 230},
                   // A prefix before or after the call.
                   {"DL1XYZ/PA", "Netherlands", 14, 27, "EU", 0},
                   {"PA/DL1XYZ", "Netherlands", 14, 27, "EU", 0},
                   {"PA3/DL1XYZ", "Netherlands", 14, 27, "EU", 0},
                   {"EA8/DL1AA/P", "Canary Islands", 33, 36, "AF", 29},
                   {"DL1AA/EA8", "Canary Islands", 33, 36, "AF", 29},
                   {"VE3XYZ/W4", usa, 5, 8, "NA", 291},
                   {"XX9/DL1ABC", germany, 14, 28, "EU", 230},
                   {"DL1XYZ/PIX", germany, 14, 28, "EU", 230},
                   {"DL1XYZ/PIRATE", germany, 14, 28, "EU", 230},
                   // Another call area.
                   {"K2ND", usa, 5, 8, "NA", 291},
                   {"K2ND/4", usa, 4, 8, "NA", 291},
                   {"K2ND/6", usa, 3, 6, "NA", 291},
                   {"K6ABC/2", usa, 5, 8, "NA", 291},
                   // No entity.
                   {"DL1ABC/MM", nullptr, 0, 0, "", 0},
                   {"DL1ABC/AM", nullptr, 0, 0, "", 0},
                   {"EA8/DL1AA/MM", nullptr, 0, 0, "", 0},
                   {"QQ1ABC", nullptr, 0, 0, "", 0},
                   {"", nullptr, 0, 0, "", 0},
                   {" / ", nullptr, 0, 0, "", 0},
               });
}

// Positions and offsets come with the usual signs, north, east and ahead of UTC; an entry's own
// place replaces the entity's.
TEST(CountryFile, PlacesAndOverrides) {
  struct Case {
    const char* call;
    double latitude;
    double longitude;
    double utcOffset;
  };
  const Case cases[] = {
      {"DL1ABC", 51.00, 10.00, 1.0},  {"DL0XX", 54.18, 7.89, 2.0},   {"K1ABC", 37.60, -91.87, -5.0},
      {"K1XX", 47.60, -122.30, -8.0}, {"TA1ABC", 41.02, 28.97, 2.0}, {"EA8ABC", 28.32, -15.85, 0.0},
      {"9M0ABC", 9.88, 114.23, 8.0},
  };
  for (const Case& c : cases) {
    const auto info = Fixture().Lookup(c.call);
    ASSERT_TRUE(info.has_value()) << c.call;
    EXPECT_DOUBLE_EQ(info->latitude, c.latitude) << c.call;
    EXPECT_DOUBLE_EQ(info->longitude, c.longitude) << c.call;
    EXPECT_DOUBLE_EQ(info->utcOffset, c.utcOffset) << c.call;
  }
  const auto canary = Fixture().Lookup("EA8ABC");
  ASSERT_TRUE(canary.has_value());
  EXPECT_FALSE(std::signbit(canary->utcOffset)) << "a zero offset is +0";
  EXPECT_EQ(canary->primaryPrefix, "EA8");
}

// Only lines with a readable primary prefix and number give one; the first line of a prefix wins.
TEST(CountryFile, EntityNumbersComeFromTheCsvBeside) {
  auto file = CountryFile::Parse(testing::ReadFileBytes(kFixture));
  EXPECT_EQ(file.Lookup("DL1ABC")->dxcc, 0);
  const std::string csv =
      "DL,Fed. Rep. of Germany,230,EU\n"
      "DL,Fed. Rep. of Germany,999,EU\n"
      "PA,Netherlands,,EU\n"
      "LA\n"
      "*TA1,European Turkey,390,EU\r\n"
      "TA,Turkey,390,AS\r\n"
      "ZZ,Nowhere,5,AS\n";
  EXPECT_EQ(file.ReadEntityNumbers(csv), 2);
  EXPECT_EQ(file.Lookup("DL1ABC")->dxcc, 230);
  EXPECT_EQ(file.Lookup("PA1ABC")->dxcc, 0);
  EXPECT_EQ(file.Lookup("TA1ABC")->dxcc, 390);
}

// Whatever can't be read is skipped, and nothing beyond it is lost or misplaced.
TEST(CountryFile, MalformedInput) {
  const std::string alpha = Header("Alpha", "AA");
  const std::string bravo = Header("Bravo", "BB");
  const std::string huge(1 << 20, 'A');
  const std::string longCall(40, 'C');
  struct Case {
    const char* what;
    std::string text;
    const char* call;
    const char* entity;  // nullptr: none
  };
  const Case cases[] = {
      {"nothing at all", "", "AA1X", nullptr},
      {"a list without ';' ends at the next entity", alpha + "    AA,AB\n" + bravo + "    BB;\n",
       "AB1X", "Alpha"},
      {"the entity after a list without ';'", alpha + "    AA,AB\n" + bravo + "    BB;\n", "BB1X",
       "Bravo"},
      {"a list without ';' at the end", alpha + "    AA,\n    AB", "AB1X", "Alpha"},
      {"no primary prefix", "Alpha:  14:  28:  EU:   51.00:   -10.00:    -1.0\n    AA;\n", "AA1X",
       nullptr},
      {"no name", ":  14:  28:  EU:   51.00:   -10.00:    -1.0:  AA:\n    AA;\n", "AA1X", nullptr},
      {"CQ zone 41", "Alpha:  41:  28:  EU:   51.00:   -10.00:    -1.0:  AA:\n    AA;\n", "AA1X",
       nullptr},
      {"ITU zone 0", "Alpha:  14:  0:  EU:   51.00:   -10.00:    -1.0:  AA:\n    AA;\n", "AA1X",
       nullptr},
      {"an unknown continent", "Alpha:  14:  28:  XX:   51.00:   -10.00:    -1.0:  AA:\n    AA;\n",
       "AA1X", nullptr},
      {"a latitude beyond the pole",
       "Alpha:  14:  28:  EU:   91.00:   -10.00:    -1.0:  AA:\n    AA;\n", "AA1X", nullptr},
      {"a longitude that is no number",
       "Alpha:  14:  28:  EU:   51.00:   east:    -1.0:  AA:\n    AA;\n", "AA1X", nullptr},
      {"the entries of a dropped entity go nowhere",
       alpha + "    AA;\nBravo:  99:  28:  EU:  1:  1:  1:  BB:\n    BB;\n", "BB1X", nullptr},
      {"the entity before a dropped one",
       alpha + "    AA;\nBravo: 99: 28: EU: 1: 1: 1: BB:\n    BB;\n", "AA1X", "Alpha"},
      {"a garbage line of colons", ":::::::::::::::\n    AA;\n" + alpha + "    AB;\n", "AA1X",
       nullptr},
      {"entries before any entity", "    AA,AB;\n" + alpha + "    AC;\n", "AB1X", nullptr},
      {"an unclosed override", alpha + "    AA(14,AB;\n", "AA1X", nullptr},
      {"the entry after an unclosed override", alpha + "    AA(14,AB;\n", "AB1X", "Alpha"},
      {"a zone out of range", alpha + "    AA(99),AB;\n", "AA1X", nullptr},
      {"a position without its slash", alpha + "    AA<51.0>,AB;\n", "AA1X", nullptr},
      {"an unknown continent override", alpha + "    AA{XX},AB;\n", "AA1X", nullptr},
      {"an offset that is no number", alpha + "    AA~x~,AB;\n", "AA1X", nullptr},
      {"text after the overrides", alpha + "    AA(14)x,AB;\n", "AA1X", nullptr},
      {"characters no call holds", alpha + "    A#A,A-B,AC;\n", "AB1X", nullptr},
      {"a call of 40 characters", alpha + "    =" + longCall + ",AC;\n", longCall.c_str(), nullptr},
      {"entries on the entity's own line",
       "Alpha: 14: 28: EU: 51.00: -10.00: -1.0: AA: AA,AB;\n" + bravo + "    BB;\n", "AB1X",
       "Alpha"},
      {"CR LF line ends", "Alpha:  14:  28:  EU:   51.00:   -10.00:    -1.0:  AA:\r\n    AA;\r\n",
       "AA1X", "Alpha"},
      {"a byte order mark", "\xEF\xBB\xBF" + alpha + "    AA;\n", "AA1X", "Alpha"},
      {"NUL bytes", alpha + std::string("    A\0A,AB\0;,AC;\n", 17) + bravo + "    BB;\n", "BB1X",
       "Bravo"},
      {"a control character in a name",
       alpha + "    AA;\nBr\x01vo: 14: 28: EU: 1: 1: 1: BB:\n    BB;\n", "BB1X", nullptr},
      {"a line of a megabyte", alpha + "    " + huge + ",AB;\n", "AB1X", "Alpha"},
      {"a header of a megabyte", huge + ":" + huge + "\n    AA;\n" + alpha + "    AB;\n", "AB1X",
       "Alpha"},
  };
  for (const Case& c : cases) {
    const CountryFile file = CountryFile::Parse(c.text);
    const auto info = file.Lookup(c.call);
    if (c.entity == nullptr) {
      EXPECT_FALSE(info.has_value()) << c.what << ": " << info->name;
    } else {
      ASSERT_TRUE(info.has_value()) << c.what;
      EXPECT_EQ(info->name, c.entity) << c.what;
    }
  }
}

TEST(CountryFile, StopsAtItsLimits) {
  std::string text;
  for (std::size_t i = 0; i <= CountryFile::kMaxEntities; ++i) {
    std::string prefix = "Q";
    prefix += std::to_string(i);
    text += Header(prefix.c_str(), prefix.c_str());
    text += "    =" + prefix + ";\n";
  }
  const CountryFile many = CountryFile::Parse(text);
  EXPECT_EQ(many.EntityCount(), CountryFile::kMaxEntities);
  EXPECT_TRUE(many.Lookup("Q0").has_value());
  std::string last = "Q";
  last += std::to_string(CountryFile::kMaxEntities);
  EXPECT_FALSE(many.Lookup(last).has_value());

  // A call longer than any call stays unknown, whatever it begins with.
  EXPECT_FALSE(Fixture().Lookup("DL" + std::string(100, '1')).has_value());
}

TEST(LoadCountryFile, ReportsWhatCantBeRead) {
  testing::TempDir dir;
  std::string error;
  EXPECT_FALSE(LoadCountryFile(dir.Path("missing.dat"), &error).has_value());
  EXPECT_EQ(error, std::strerror(ENOENT));
  EXPECT_FALSE(LoadCountryFile(dir.path().string(), &error).has_value());
  EXPECT_EQ(error, std::strerror(EISDIR));
  EXPECT_FALSE(LoadCountryFile(dir.Write("cty.csv", "DL,Germany,230\n"), &error).has_value());
  EXPECT_EQ(error, "The file holds no country entries.");

  // Without a cty.csv beside it the entities have no number.
  std::filesystem::create_directories(dir.path() / "alone");
  const auto copy = LoadCountryFile(dir.Write("alone/cty.dat", testing::ReadFileBytes(kFixture)));
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->Lookup("DL1ABC")->dxcc, 0);
  EXPECT_EQ(copy->Lookup("DL1ABC")->name, "Fed. Rep. of Germany");
}

// The file that Debian's hamradio-files package installs, with its cty.csv.
TEST(LoadCountryFile, ReadsTheInstalledFile) {
  if (!std::filesystem::exists(kDebianFile)) {
    GTEST_SKIP() << kDebianFile << " is not installed (Debian package hamradio-files)";
  }
  std::string error;
  const auto file = LoadCountryFile(kDebianFile, &error);
  ASSERT_TRUE(file.has_value()) << error;
  CheckLookups(*file, {
                          {"DL1ABC", "Fed. Rep. of Germany", 14, 28, "EU", 230},
                          {"K1ABC", "United States of America", 5, 8, "NA", 291},
                          {"VE3XYZ", "Canada", 4, 4, "NA", 1},
                          {"JA1ABC", "Japan", 25, 45, "AS", 339},
                          {"EA8/DL1AA", "Canary Islands", 33, 36, "AF", 29},
                          {"UA9ABC", "Asiatic Russia", 17, 30, "AS", 15},
                          {"2E0ABC", "England", 14, 27, "EU", 223},
                          {"9M2/PG5M", "Spratly Islands", 26, 50, "AS", 247},
                          {"4U1A", "Austria", 15, 28, "EU", 206},
                      });
}

}  // namespace
}  // namespace carteo
