#include "formats/template_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/card_fixture.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::CardFixture;
using testing::KeysOf;
using testing::LinesOf;

bool HasLine(const std::string& text, const std::string& line) {
  const auto lines = LinesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The key that follows `key` in the file.
std::string KeyAfter(const std::string& text, const std::string& key) {
  const auto keys = KeysOf(text);
  const auto it = std::find(keys.begin(), keys.end(), key);
  return it == keys.end() || it + 1 == keys.end() ? "" : *(it + 1);
}

CardTemplate BuiltInCard() {
  CardFixture f;
  CardTemplate card;
  SetBuiltInCard(card, *f.settings);
  return card;
}

TEST(TemplateWriter, TheDefaultCardIsWrittenAsTheSampleByteForByte) {
  CardFixture f;
  f.settings->DefaultCall = "N0CALL";
  f.settings->DefaultAddr1 = "Chris Q Sample";
  f.settings->DefaultAddr2 = "";
  f.settings->DefaultAddr3 = "";
  f.settings->DefaultAddr4 = "";
  auto doc = f.NewDocument();
  const std::string expected = testing::ReadFileBytes(CARTEO_TEST_DATA "/card/default_card.qsl");
  ASSERT_EQ(LinesOf(expected).size(), 46u);
  EXPECT_EQ(doc->WriteTemplate(), expected);
}

TEST(TemplateWriter, CardSlotsAreWrittenOnlyWhileInUse) {
  struct Case {
    std::int32_t numCards;
    int slotsWritten;
  };
  const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}};
  for (const Case& c : cases) {
    CardTemplate card = BuiltInCard();
    card.m_numCards = c.numCards;
    const std::string text = WriteTemplateText(card);
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string key = "Card " + std::to_string(slot);
      const auto keys = KeysOf(text);
      EXPECT_EQ(std::count(keys.begin(), keys.end(), key), slot <= c.slotsWritten ? 1 : 0)
          << "Num Cards " << c.numCards << ", " << key;
    }
    EXPECT_TRUE(HasLine(text, "Num Cards=" + std::to_string(c.numCards)));
  }
  CardTemplate card = BuiltInCard();
  card.m_numCards = 4;
  EXPECT_TRUE(HasLine(WriteTemplateText(card), "Card 4=650 -750"));
}

TEST(TemplateWriter, OptionalRowsStandInTheirPlaces) {
  CardTemplate card = BuiltInCard();
  const std::string plain = WriteTemplateText(card);
  for (const std::string& key : KeysOf(plain)) {
    EXPECT_EQ(key.find("Extra"), std::string::npos) << key;
    EXPECT_EQ(key.find("Block Text"), std::string::npos) << key;
    EXPECT_NE(key, "Block Label");
    EXPECT_NE(key, "QSOs Per Card");
  }

  card.m_blockLabel = 2;
  card.m_blockText[1] = "QSO Date";
  card.m_blockText[4] = "Pwr\nOut";  // equal to the built-in caption
  card.m_extras[2].text = "Hello";
  card.m_extraStyle.color = Colour{0x00FF0000};
  const std::string text = WriteTemplateText(card);
  EXPECT_EQ(KeyAfter(text, "Block Size"), "Block Label");
  EXPECT_TRUE(HasLine(text, "Block Label=2"));
  EXPECT_EQ(KeyAfter(text, "Block Italic"), "Block Text 2");
  EXPECT_TRUE(HasLine(text, "Block Text 2=QSO Date"));
  EXPECT_EQ(KeyAfter(text, "Block Text 2"), "Name");
  card.m_qsosPerCard = 3;
  EXPECT_EQ(KeyAfter(WriteTemplateText(card), "Block Text 2"), "QSOs Per Card");
  EXPECT_EQ(KeyAfter(WriteTemplateText(card), "QSOs Per Card"), "Name");
  EXPECT_EQ(KeyAfter(text, "73 Italic"), "Extra 3 Text");
  const auto lines = LinesOf(text);
  const std::vector<std::string> tail(lines.end() - 9, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Extra 3 Text=Hello", "Extra 3 Pos=275 130",
                                            "Extra 3 Centered=1", "Extra Font=Times New Roman",
                                            "Extra Size=14", "Extra Color=16711680",
                                            "Extra Weight=400", "Extra Italic=0", "**END**"}));
}

TEST(TemplateWriter, ValuesAreWrittenInTheirFormats) {
  CardTemplate card = BuiltInCard();
  card.m_cardColor = Colour{0x00ABCDEF};
  card.m_callColor = Colour{0};
  card.m_callSize = -5;
  card.m_callCentered = 255;
  card.m_callPos = {-1, 0};
  card.m_extraStyle.color = Colour{0xFF000000};
  card.m_extras[5].text = "x";
  card.m_pseTnxText = "  two  ";
  card.m_addrLines[0] = "M\xFCller";
  card.m_wallpaperPath = std::string(239, 'w');
  const std::string text = WriteTemplateText(card);
  const char* expected[] = {"Card Color=0xabcdef",  "Call Color=0x0", "Call Size=-5",
                            "Call Centered=255",    "Call Pos=-1 0",  "Extra Color=-16777216",
                            "Pse/Tnx Text=  two  ", "Name=M\xFCller", "Extra 6 Text=x"};
  for (const char* line : expected) EXPECT_TRUE(HasLine(text, line)) << line;
  // A path longer than a line can carry is still written whole.
  EXPECT_TRUE(HasLine(text, "Wallpaper=" + std::string(239, 'w')));
  EXPECT_EQ(text.substr(text.size() - 9), "**END**\r\n");
}

}  // namespace
}  // namespace carteo
