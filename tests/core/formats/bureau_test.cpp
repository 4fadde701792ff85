/*
 * Checks the bureau rules: BundleOf finds the bundle a QSO's card goes into from its call, or from
 * a manager's call in QSL_VIA, through a country file; BundleBefore orders bundle names;
 * SortForBureau sorts a QsoList into that order; NoBureauList reads a list of entity prefixes from
 * text. The country file comes from BureauCountries in the test support, except in the last test,
 * which reads the one installed on the system and skips when it is missing.
 */
#include "formats/bureau.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/bureau_countries.h"

namespace carteo {
namespace {

// A QSO with fixed texts but for the call, and the manager text stored as its QSL_VIA field.
QsoRecord Qso(std::string_view call, std::string_view via = {}) {
  QsoRecord r{};
  StoreTexts(r, {call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"});
  r.fields.Set(QsoField::kQslVia, via);
  return r;
}

TEST(Bureau, BundleOfACall) {
  const CountryFile countries = testing::BureauCountries();
  struct Case {
    const char* call;
    const char* via;
    const char* bundle;
  } const cases[] = {
      {"DL1AA", "", "DL"},
      {"dl1aa", "", "DL"},
      {"AM5XX", "", "EA"},  // every prefix of an entity goes to its primary prefix
      {"EA8ABC", "", "EA8"},
      {"M0ABC", "", "G"},
      {"2E0ABC", "", "G"},
      // Guest calls go to the guest's home entity, whichever side the visited prefix stands.
      {"EA8/DL1AA/P", "", "DL"},
      {"DL1AA/EA8", "", "DL"},
      {"DL1AA/P", "", "DL"},
      {"W1AW/KH6", "", "K1"},
      {"K2ND/4", "", "K2"},
      // A manager takes the card, also a guest's.
      {"3X2ABC", "EA5KB", "EA"},
      {"3X2ABC", "via W3HNK", "K3"},
      {"EA8/DL1AA", "G4ABC", "G"},
      {"3X2ABC", "BURO", "3X"},  // names no call
      // The USA by call area, area 4 by one- and two-letter prefixes.
      {"W1AW", "", "K1"},
      {"K0XYZ", "", "K0"},
      {"N4ABC", "", "K4 one-letter"},
      {"W4ABC", "", "K4 one-letter"},
      {"K4ABC", "", "K4 one-letter"},
      {"AA4XX", "", "K4 two-letter"},
      {"KC4ABC", "", "K4 two-letter"},
      {"WA4ABC", "", "K4 two-letter"},
      // Entities of their own beside the USA stay theirs.
      {"KG4AA", "", "KG4"},
      {"KP4ABC", "", "KP4"},
      {"NP4A", "", "KP4"},
      {"KP2X", "", "KP2"},
      {"KH2Y", "", "KH2"},
      {"KH6ABC", "", "KH6"},
      {"AH6Z", "", "KH6"},
      {"KL7ABC", "", "KL"},
      // Unknown calls.
      {"Q1ABC", "", "?"},
      {"", "", "?"},
      {"/", "", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BundleOf(Qso(c.call, c.via), &countries).name, c.bundle)
        << c.call << " via " << c.via;
  }
  // Without a country file every call lands in the unknown bundle.
  EXPECT_EQ(BundleOf(Qso("DL1AA"), nullptr).name, "?") << "without a country file";
  // The entity is the country's primary prefix, not the bundle name: N4ABC's bundle is "K4
  // one-letter" but its entity is K, and an unknown call has an empty entity.
  EXPECT_EQ(BundleOf(Qso("EA8ABC"), &countries).entity, "EA8");
  EXPECT_EQ(BundleOf(Qso("N4ABC"), &countries).entity, "K");
  EXPECT_EQ(BundleOf(Qso("Q1ABC"), &countries).entity, "");
}

TEST(Bureau, BundlesInOrderOfTheirNamesDigitsFirstUnknownLast) {
  const std::vector<std::string> sorted = {
      "3X", "9M2",   "DL", "EA", "EA8", "G", "K3", "K4 one-letter", "K4 two-letter",
      "K5", "VP8/h", "?"};
  // Every pair is checked both ways and each name against itself must give false, so the order is
  // strict.
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    for (std::size_t j = 0; j < sorted.size(); ++j) {
      EXPECT_EQ(BundleBefore(sorted[i], sorted[j]), i < j) << sorted[i] << " / " << sorted[j];
    }
  }
}

// The list's calls (with a manager after '>') after SortForBureau.
std::vector<std::string> Sorted(const std::vector<std::string>& calls) {
  const CountryFile countries = testing::BureauCountries();
  auto list = std::make_unique<QsoList>();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const std::string& c = calls[i];
    const std::size_t via = c.find('>');
    // The text after '>' becomes the manager in QSL_VIA.
    QsoRecord r = Qso(c.substr(0, via), via == std::string::npos ? "" : c.substr(via + 1));
    list->Append(TextsOf(r), r.fields);
    // The report tells QSOs with one call apart.
    list->records[i].report[0] = static_cast<char>('a' + i);
    // The NUL ends a one-letter report, a for the first call, b for the second and so on.
    list->records[i].report[1] = '\0';
  }
  SortForBureau(*list, &countries);
  std::vector<std::string> out;
  for (int i = 0; i < list->Count(); ++i) {
    std::string entry(TextOf(list->At(i)->call));
    const std::string_view via = list->At(i)->fields.Get(QsoField::kQslVia);
    // Entries read as the call, '>' and the manager when there is one, then a blank and the
    // letter.
    if (!via.empty()) (entry += '>') += via;
    (entry += ' ') += TextOf(list->At(i)->report);
    out.push_back(entry);
  }
  return out;
}

TEST(Bureau, SortPutsTheListInTheBureausOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> calls;
    std::vector<std::string> sorted;
  } const cases[] = {
      {"bundles, digits first, unknown last",
       {"W1AW", "Q9ZZ", "EA8ABC", "AM5XX", "3X2A", "DL1AA"},
       {"3X2A e", "DL1AA f", "AM5XX d", "EA8ABC c", "W1AW a", "Q9ZZ b"}},
      {"a station's QSOs stay together in their order, calls in either case alike",
       {"DL2AA", "K1ABC", "dl2aa", "DL1AA", "DL2AA"},
       {"DL1AA d", "DL2AA a", "dl2aa c", "DL2AA e", "K1ABC b"}},
      {"cards via a manager go with the manager's calls",
       {"3X2ABC>EA5KB", "EA9ZZ", "EA1XX", "3X2DEF>EA5KB"},
       {"EA1XX c", "3X2ABC>EA5KB a", "3X2DEF>EA5KB d", "EA9ZZ b"}},
      {"the USA by call area, area 4 twice",
       {"W4A", "AA4B", "K5Y", "K3X", "N4C", "KC4D"},
       {"K3X d", "N4C e", "W4A a", "AA4B b", "KC4D f", "K5Y c"}},
      {"an empty list", {}, {}},
  };
  // Traced: in the first case Q9ZZ went in as b and comes out last, and 3X2A, fifth as e, comes
  // out first since digits sort first; DL2AA and dl2aa count as one station and keep their input
  // order a, c, e.
  for (const Case& c : cases) EXPECT_EQ(Sorted(c.calls), c.sorted) << c.name;
}

TEST(Bureau, NoBureauListReadsOnePrefixALine) {
  // Parse takes the first word of each line: '#' starts a comment even with no blank before it,
  // leading blanks and tabs are skipped, and whatever follows the word is ignored.
  const NoBureauList list = NoBureauList::Parse(
      "# comment\n\n3X    # Guinea\r\n  P5\tDPR of Korea\nVP8/h\n#DL\nT5#no blank before\n");
  for (const char* entity : {"3X", "P5", "VP8/h", "T5"})
    EXPECT_TRUE(list.Contains(entity)) << entity;
  // Lookup is by exact text: a lower-case 3x isn't found, nor are comment words or the
  // commented-out DL.
  for (const char* entity : {"DL", "Guinea", "#", "", "3x"}) {
    EXPECT_FALSE(list.Contains(entity)) << entity;
  }
  EXPECT_TRUE(NoBureauList::Parse("# only comments\n\n").empty());
}

// The shipped list names entities as the country file that the program reads names them.
TEST(Bureau, ShippedNoBureauListNamesEntitiesOfTheShippedCountryFile) {
  // The country file is read from the system's install path, and the test skips when it isn't
  // there.
  std::ifstream cty("/usr/share/hamradio-files/cty.dat");
  if (!cty) GTEST_SKIP() << "no country file installed";
  std::stringstream ctyText, listText;
  ctyText << cty.rdbuf();
  std::ifstream in(CARTEO_NO_BUREAU_FILE);
  ASSERT_TRUE(in) << CARTEO_NO_BUREAU_FILE;
  listText << in.rdbuf();
  const CountryFile countries = CountryFile::Parse(ctyText.str());
  std::istringstream lines(listText.str());
  int entities = 0;
  for (std::string line; std::getline(lines, line);) {
    // The prefix runs up to the first blank or '#', so comment lines and empty lines give an empty
    // prefix and are passed over.
    const std::string prefix = line.substr(0, line.find_first_of(" #"));
    if (prefix.empty()) continue;
    ++entities;
    std::string call = prefix;
    // A call is built from the prefix for the lookup: a prefix ending in a digit gets ZZ, any
    // other 1ZZ, so 3X gives 3X1ZZ and 9M2 gives 9M2ZZ.
    call += call.back() >= '0' && call.back() <= '9' ? "ZZ" : "1ZZ";
    const std::optional<CountryInfo> info = countries.Lookup(call);
    ASSERT_TRUE(info) << prefix;
    // The entity the call resolves to must be named by exactly this prefix.
    EXPECT_EQ(info->primaryPrefix, prefix) << call;
  }
  // A list with no prefix at all would otherwise pass with nothing checked.
  EXPECT_GT(entities, 0);
  EXPECT_FALSE(NoBureauList::Parse(listText.str()).Contains("DL"));
}

}  // namespace
}  // namespace carteo
