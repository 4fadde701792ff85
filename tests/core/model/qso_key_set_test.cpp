#include "model/qso_key_set.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/qso_list.h"

namespace carteo {
namespace {

QsoRecord Record(const QsoTexts& texts) {
  QsoRecord r;
  for (char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) {
    std::memset(f, 0x5A, QsoRecord::kFieldSize);
  }
  StoreTexts(r, texts);
  return r;
}

TEST(QsoKeySet, TheSameContactIsCallDateTimeAndFreqModeWithTheCallInAnyCase) {
  const QsoTexts held{"K1ABC/p", "15-Mar-02", "12:34", "14.025 CW", "100", "599"};
  struct Case {
    const char* name;
    QsoTexts texts;
    bool same;
  };
  const Case cases[] = {
      {"itself", held, true},
      {"the call in lower case",
       {"k1abc/P", "15-Mar-02", "12:34", "14.025 CW", "100", "599"},
       true},
      {"another power and report", {"K1ABC/p", "15-Mar-02", "12:34", "14.025 CW", " ", ""}, true},
      {"another call", {"K1ABD/p", "15-Mar-02", "12:34", "14.025 CW", "100", "599"}, false},
      {"another date", {"K1ABC/p", "16-Mar-02", "12:34", "14.025 CW", "100", "599"}, false},
      {"another time", {"K1ABC/p", "15-Mar-02", "12:35", "14.025 CW", "100", "599"}, false},
      {"the mode in lower case",
       {"K1ABC/p", "15-Mar-02", "12:34", "14.025 cw", "100", "599"},
       false},
      {"the date in lower case",
       {"K1ABC/p", "15-mar-02", "12:34", "14.025 CW", "100", "599"},
       false},
      // Loggers write the same dial with more or fewer decimals.
      {"the frequency with trailing zeros",
       {"K1ABC/p", "15-Mar-02", "12:34", "14.025000 CW", "100", "599"},
       true},
      {"another frequency", {"K1ABC/p", "15-Mar-02", "12:34", "14.0251 CW", "", ""}, false},
      {"a frequency with more digits",
       {"K1ABC/p", "15-Mar-02", "12:34", "14.0250 CWX", "", ""},
       false},
      // The fields are compared one by one, not joined.
      {"texts moved between fields", {"K1ABC/p1", "5-Mar-02", "12:34", "14.025 CW", "", ""}, false},
  };
  for (const Case& c : cases) {
    QsoKeySet keys;
    EXPECT_TRUE(keys.Insert(Record(held))) << c.name;
    EXPECT_EQ(keys.Contains(Record(c.texts)), c.same) << c.name;
    EXPECT_EQ(keys.Insert(Record(c.texts)), !c.same) << c.name;
    EXPECT_EQ(keys.Size(), c.same ? 1u : 2u) << c.name;
  }
}

TEST(QsoKeySet, AFrequencyIsComparedByItsValueOnlyWhereItIsANumberInFront) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"14 FT8", "14.000000 FT8", true},   {"7.0764 FT8", "7.076400 FT8", true},
      {"14.070", "14.07", true},           {"14.070 ", "14.07 ", true},
      {"14.07 FT8", "1.407 FT8", false},   {"100 CW", "10 CW", false},
      {"20M CW", "20M CW", true},          {"14.070/CW", "14.07/CW", false},
      {"14.070 / CW", "14.07 / CW", true}, {".50 CW", ".5 CW", false},
      {"0.500 CW", "0.5 CW", true},        {"", "", true},
  };
  for (const Case& c : cases) {
    QsoKeySet keys;
    keys.Insert(Record({"K1ABC", "15-Mar-02", "12:34", c.a, "", ""}));
    EXPECT_EQ(keys.Contains(Record({"K1ABC", "15-Mar-02", "12:34", c.b, "", ""})), c.same)
        << c.a << " and " << c.b;
  }
}

TEST(QsoKeySet, AFieldWithoutItsNulIsReadToItsEnd) {
  // A cache file may hold a field of 20 characters and no NUL.
  QsoRecord full;
  for (char* f : {full.call, full.date, full.time, full.freqMode, full.power, full.report}) {
    std::memset(f, 'A', QsoRecord::kFieldSize);
  }
  QsoRecord cut = full;
  cut.freqMode[QsoRecord::kFieldSize - 1] = 0;
  QsoKeySet keys;
  EXPECT_TRUE(keys.Insert(full));
  EXPECT_FALSE(keys.Contains(cut));
  EXPECT_TRUE(keys.Contains(full));
}

}  // namespace
}  // namespace carteo
