#include "formats/adif_modes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace carteo {
namespace {

TEST(FindAdifMode, AModeOrASubmodeWithItsMode) {
  struct Case {
    const char* name;
    const char* mode;  // "none": no name of ADIF's
    const char* submode;
  };
  const Case cases[] = {
      {"CW", "CW", ""},
      {"ssb", "SSB", ""},  // any letter case, spelt as ADIF spells it
      {"FT8", "FT8", ""},
      {"FT4", "MFSK", "FT4"},
      {"ft4", "MFSK", "FT4"},
      {"JS8", "MFSK", "JS8"},
      {"Q65", "MFSK", "Q65"},
      {"USB", "SSB", "USB"},
      {"PSK31", "PSK", "PSK31"},  // a mode of older ADIF versions
      {"JT65A", "JT65", "JT65A"},
      {"Olivia 8/250", "OLIVIA", "OLIVIA 8/250"},
      {"JT9H FAST", "JT9", "JT9H FAST"},
      {"C4FM", "DIGITALVOICE", "C4FM"},
      {"ASCI", "RTTY", "ASCI"},
      {"RTTY45", "none", ""},
      {"PSK 31", "none", ""},
      {"PH", "none", ""},
      {"FT", "none", ""},
      {"FT44", "none", ""},
      {"", "none", ""},
  };
  for (const Case& c : cases) {
    const std::optional<AdifMode> m = FindAdifMode(c.name);
    EXPECT_EQ(m ? std::string(m->mode) : "none", c.mode) << "\"" << c.name << "\"";
    if (m) {
      EXPECT_EQ(m->submode, c.submode) << "\"" << c.name << "\"";
    }
  }
}

// Every name is upper case and names one thing; every submode's mode is a mode of the table.
TEST(FindAdifMode, TheTableIsOneEnumeration) {
  std::set<std::string_view> names;
  const auto upper = [](std::string_view name) {
    return name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
  };
  for (const std::string_view mode : kAdifModes) {
    EXPECT_TRUE(upper(mode)) << mode;
    EXPECT_TRUE(names.insert(mode).second) << mode;
  }
  for (const AdifSubmode& sub : kAdifSubmodes) {
    EXPECT_TRUE(upper(sub.name)) << sub.name;
    EXPECT_TRUE(names.insert(sub.name).second) << sub.name;
    const std::optional<AdifMode> parent = FindAdifMode(sub.mode);
    ASSERT_TRUE(parent) << sub.name;
    EXPECT_TRUE(parent->submode.empty()) << sub.name;
  }
}

}  // namespace
}  // namespace carteo
