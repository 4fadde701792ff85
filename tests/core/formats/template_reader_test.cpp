#include "formats/template_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/template_writer.h"
#include "support/card_fixture.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::CardFixture;

CardTemplate BuiltInCard() {
  CardFixture f;
  CardTemplate card;
  SetBuiltInCard(card, *f.settings);
  return card;
}

TemplateReadResult Read(CardTemplate& card, std::string_view bytes) {
  MemoryReader in(bytes);
  return ReadTemplateLines(in, card);
}

// Delivers its bytes, then fails like a device error.
class BrokenReader : public ByteReader {
 public:
  explicit BrokenReader(std::string_view bytes) : inner_(bytes) {}
  std::size_t Read(void* dst, std::size_t n) override {
    const std::size_t got = inner_.Read(dst, n < 7 ? n : 7);
    failed_ = got == 0;
    return got;
  }
  bool Failed() const override { return failed_; }

 private:
  MemoryReader inner_;
  bool failed_ = false;
};

struct LineCase {
  const char* name;
  std::string input;
  std::function<void(const CardTemplate&)> check;
};

void RunCases(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    CardTemplate card = BuiltInCard();
    const TemplateReadResult r = Read(card, c.input);
    EXPECT_FALSE(r.readError);
    c.check(card);
  }
}

TEST(TemplateReader, ReadsEveryValueFormat) {
  RunCases({
      {"number of cards without its origin", "Num Cards=3\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_numCards, 3);
         EXPECT_EQ(c.m_cardOrigin[2], (CardPos{650, -400}));
       }},
      {"numbers out of range are taken as read", "Num Cards=-1\r\nCall Size=0\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_numCards, -1);
         EXPECT_EQ(c.m_callSize, 0);
       }},
      {"number with blanks, sign and a tail", "Call Size=  -12pt\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_callSize, -12); }},
      {"number without digits", "Call Size=abc\r\nAddr Size=\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_callSize, 120);
         EXPECT_EQ(c.m_addrStyle.size, 14);
       }},
      {"8-bit flags keep the low 8 bits", "Call Centered=257\r\nBlock Filled=-1\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_callCentered, 1);
         EXPECT_EQ(c.m_blockFilled, 255);
       }},
      {"pair", "Card 4=1 2\r\nBlock Pos=-5 -6\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_cardOrigin[3], (CardPos{1, 2}));
         EXPECT_EQ(c.m_blockPos, (CardPos{-5, -6}));
       }},
      {"pair with only x", "Call Pos=40\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_callPos, (CardPos{40, 300}));
       }},
      {"pair without the space", "Card 1=100-400\r\nCall Pos=  7   -8 tail\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_cardOrigin[0], (CardPos{100, -400}));
         EXPECT_EQ(c.m_callPos, (CardPos{7, -8}));
       }},
      {"pair that does not start with a number", "Call Pos=x 5\r\nAddr Pos=\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_callPos, (CardPos{18, 300}));
         EXPECT_EQ(c.m_addrPos, (CardPos{400, 340}));
       }},
      {"colour in hexadecimal of either case", "Card Color=0xFFFFFF\r\nCall Color=0xaBc\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_cardColor, Colour{0xFFFFFFu});
         EXPECT_EQ(c.m_callColor, Colour{0xABCu});
       }},
      {"colour without its 0x", "Card Color=16777215\r\nCall Color=0XFF\r\nBlock Color=0x\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_cardColor, Colour{0x00FFF0E0u});
         EXPECT_EQ(c.m_callColor, Colour{0x80u});
         EXPECT_EQ(c.m_blockStyle.color, Colour{0u});
       }},
      {"extra colour is decimal", "Extra Color=16711680\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_extraStyle.color, Colour{0x00FF0000u}); }},
      {"extra colour in 0x form stops at the x", "Extra Color=255\r\nExtra Color=0xff\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_extraStyle.color, Colour{0u}); }},
      {"negative extra colour", "Extra Color=-16777216\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_extraStyle.color, Colour{0xFF000000u}); }},
      {"text keeps its spaces", "Pse/Tnx Text=  Hi  \r\n73 Text=\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_pseTnxText.view(), "  Hi  ");
         EXPECT_EQ(c.m_73Text.view(), "");
       }},
      {"text keeps 8-bit characters", "Name=M\xFCller\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_addrLines[0].view(), "M\xFCller"); }},
      {"text ends at a NUL", std::string("Call=AB\0CD\r\n", 12),
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "AB"); }},
      {"extra line rows", "Extra 6 Text=six\r\nExtra 6 Pos=1 2\r\nExtra 6 Centered=0\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_extras[5].text.view(), "six");
         EXPECT_EQ(c.m_extras[5].pos, (CardPos{1, 2}));
         EXPECT_EQ(c.m_extras[5].centered, 0);
       }},
      {"caption", "Block Text 2=QSO Date\r\nBlock Label=2\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_blockText[1].view(), "QSO Date");
         EXPECT_EQ(c.m_blockLabel, 2);
       }},
      {"a key twice takes the later value", "Call=A\r\nCall=B\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "B"); }},
  });
}

TEST(TemplateReader, CutsLongValuesToTheirFields) {
  RunCases({
      {"call sign", "Call=" + std::string(40, 'C') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), std::string(26, 'C')); }},
      {"caption", "Block Text 6=" + std::string(30, 'T') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_blockText[5].view(), std::string(23, 'T')); }},
      {"greeting", "73 Text=" + std::string(100, '7') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_73Text.view(), std::string(79, '7')); }},
      {"address line", "Addr3=" + std::string(150, 'a') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_addrLines[3].view(), std::string(119, 'a')); }},
  });
}

TEST(TemplateReader, IgnoresLinesThatMatchNoKey) {
  RunCases({
      {"leading space", " Call=X\r\n", [](const CardTemplate&) {}},
      {"lower case", "call=X\r\n", [](const CardTemplate&) {}},
      {"space before =", "Call =X\r\n", [](const CardTemplate&) {}},
      {"no =", "Call\r\nCall Pos 5 5\r\n", [](const CardTemplate&) {}},
      {"unknown key", "Colour=0x0\r\n\r\n=\r\n", [](const CardTemplate&) {}},
  });
  const std::string builtIn = WriteTemplateText(BuiltInCard());
  for (const char* input : {" Call=X\r\n", "call=X\r\n", "Call =X\r\n", "Call Size 5\r\n"}) {
    CardTemplate card = BuiltInCard();
    Read(card, input);
    EXPECT_EQ(WriteTemplateText(card), builtIn) << input;
  }
}

TEST(TemplateReader, FollowsTheLineRules) {
  // A line of exactly the length a read takes.
  const std::string longCall = "Call=" + std::string(TemplateLineReader::kMaxLineLength - 5, 'x');
  RunCases({
      {"LF line ends", "Call=LF\nCall Size=9\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_call.view(), "LF");
         EXPECT_EQ(c.m_callSize, 9);
       }},
      {"bare CR takes the next line's first character", "Call=CR\rCall Size=9\rNum Cards=4\r",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_call.view(), "CR");
         EXPECT_EQ(c.m_callSize, 120);
         EXPECT_EQ(c.m_numCards, 2);
       }},
      {"CR then a key", "Call=A\rXCall Size=9\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_callSize, 9); }},
      {"last line without its line end", "Call Size=9\r\nCall=LAST",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_call.view(), "LAST");
         EXPECT_EQ(c.m_callSize, 9);
       }},
      {"the rest of a long line is a line of its own", longCall + "Call Size=5\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_call.view(), std::string(26, 'x'));
         EXPECT_EQ(c.m_callSize, 5);
       }},
      {"CR LF right after a full line", longCall + "\r\nCall Size=7\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_callSize, 7); }},
      {"a wallpaper path as long as its field", "Wallpaper=" + std::string(239, 'p') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_wallpaperPath.view(), std::string(239, 'p')); }},
      {"a picture path as long as its field", "Picture 4=" + std::string(239, 'p') + "\r\n",
       [](const CardTemplate& c) {
         EXPECT_EQ(c.m_pictures[3].path.view(), std::string(239, 'p'));
       }},
      {"a path longer than its field", "Wallpaper=" + std::string(245, 'p') + "\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_wallpaperPath.view(), std::string(239, 'p')); }},
      {"**END** ends the file", "Call=A\r\n**END**\r\nCall=AFTER\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "A"); }},
      {"a line that begins with **END** ends the file", "**END**more\r\nCall=AFTER\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "N0CALL"); }},
      {"**END** without its line end", "Call=A\r\n**END**",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "A"); }},
      {"a shorter star line is no end", "**END\r\nCall=AFTER\r\n",
       [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "AFTER"); }},
      {"empty file", "", [](const CardTemplate& c) { EXPECT_EQ(c.m_call.view(), "N0CALL"); }},
  });
}

TEST(TemplateReader, TellsWhetherAWallpaperWasNamed) {
  struct Case {
    const char* name;
    const char* input;
    bool named;
    const char* path;
  };
  const Case cases[] = {
      {"no Wallpaper line", "Call=A\r\n", false, "none"},
      {"none", "Wallpaper=none\r\n", false, "none"},
      {"a path", "Wallpaper=/x/card.bmp\r\n", true, "/x/card.bmp"},
      {"empty value", "Wallpaper=\r\n", true, ""},
      {"None in capitals", "Wallpaper=None\r\n", true, "None"},
      {"a later none does not undo it", "Wallpaper=/x.bmp\r\nWallpaper=none\r\n", true, "none"},
  };
  for (const Case& c : cases) {
    CardTemplate card = BuiltInCard();
    EXPECT_EQ(Read(card, c.input).wallpaperNamed, c.named) << c.name;
    EXPECT_EQ(card.m_wallpaperPath.view(), c.path) << c.name;
  }
}

TEST(TemplateReader, AReadErrorKeepsTheWholeLinesReadBeforeIt) {
  CardTemplate card = BuiltInCard();
  BrokenReader in("Call=GOOD\r\nCall Size=99");
  const TemplateReadResult r = ReadTemplateLines(in, card);
  EXPECT_TRUE(r.readError);
  EXPECT_EQ(card.m_call.view(), "GOOD");
  EXPECT_EQ(card.m_callSize, 120);
}

TEST(TemplateReader, WritingReadingAndWritingAgainGivesTheSameBytes) {
  CardFixture f;
  CardTemplate card = BuiltInCard();
  card.m_numCards = 4;
  card.m_cardOrigin[3] = {-3, 4};
  card.m_cardOutline = 0;
  card.m_cardColor = Colour{0x00010203};
  card.m_wallpaperPath = "C:\\cards\\back.bmp";
  card.m_call = "DL1ABC/P";
  card.m_callCentered = 1;
  card.m_blockDisabled = 1;
  card.m_blockFilled = 0;
  card.m_blockLabel = 1;
  for (int i = 0; i < kBlockColumns; ++i) card.m_blockText[i] = "Col " + std::to_string(i);
  card.m_addrLines[3] = "  indented  ";
  card.m_addrStyle = {"Arial Black", 9, Colour{0x00123456}, 700, 1};
  for (int i = 0; i < kExtraLines; ++i) {
    card.m_extras[i].text = "Extra line " + std::to_string(i);
    card.m_extras[i].pos = {i, -i};
    card.m_extras[i].centered = i % 2;
  }
  card.m_extraStyle.color = Colour{0x00FF00FF};
  const std::string first = WriteTemplateText(card);
  EXPECT_EQ(testing::LinesOf(first).size(), 78u);

  CardTemplate back = BuiltInCard();
  EXPECT_FALSE(Read(back, first).readError);
  EXPECT_EQ(WriteTemplateText(back), first);
}

TEST(TemplateReader, RowsThatAreNotWrittenComeBackFromTheDefaultCard) {
  CardTemplate card = BuiltInCard();
  card.m_extras[0].pos = {1, 1};
  card.m_extras[0].centered = 0;
  card.m_extraStyle.size = 30;
  card.m_blockText[1] = "Date (Z)";
  card.m_numCards = 1;
  card.m_cardOrigin[1] = {5, 5};
  const std::string text = WriteTemplateText(card);
  EXPECT_EQ(text.find("Extra"), std::string::npos);
  EXPECT_EQ(text.find("Block Text"), std::string::npos);

  CardTemplate back = BuiltInCard();
  Read(back, text);
  EXPECT_EQ(back.m_extras[0].pos, (CardPos{275, 170}));
  EXPECT_EQ(back.m_extras[0].centered, 1);
  EXPECT_EQ(back.m_extraStyle.size, 14);
  EXPECT_EQ(back.m_cardOrigin[1], (CardPos{100, -750}));

  // A caption equal to the built-in one is read but not written back; another one is.
  CardTemplate captions = BuiltInCard();
  Read(captions, "Block Text 2=Date (Z)\r\nBlock Text 3=Time\r\n");
  const std::string again = WriteTemplateText(captions);
  EXPECT_EQ(again.find("Block Text 2"), std::string::npos);
  EXPECT_NE(again.find("Block Text 3=Time\r\n"), std::string::npos);

  // A caption's line break is kept in the file as "\n" and read back as a line break.
  CardTemplate broken = BuiltInCard();
  broken.m_blockText[4] = "Power\nOut";
  const std::string kept = WriteTemplateText(broken);
  EXPECT_NE(kept.find("Block Text 5=Power\\nOut\r\n"), std::string::npos);
  CardTemplate read = BuiltInCard();
  Read(read, kept);
  EXPECT_EQ(read.m_blockText[4].view(), "Power\nOut");
  EXPECT_EQ(read.m_blockText[0].view(), kBuiltInCaptions[0]);
}

TEST(TemplateReader, QsosPerCardOutsideOneToSixReadAsTheNearerBound) {
  const struct {
    const char* value;
    std::int32_t read;
  } cases[] = {{"1", 1},  {"3", 3},   {"6", 6}, {"7", 6},           {"0", 1},
               {"-2", 1}, {" 4x", 4}, {"", 1},  {"99999999999", 6}, {"-99999999999", 1}};
  for (const auto& c : cases) {
    CardTemplate card = BuiltInCard();
    Read(card, std::string("QSOs Per Card=") + c.value + "\r\n");
    EXPECT_EQ(card.m_qsosPerCard, c.read) << "\"" << c.value << "\"";
  }
}

// A card of one QSO writes the file it always wrote, and one of several QSOs only adds the key.
TEST(TemplateReader, QsosPerCardRoundTripsAndIsLeftOutForOne) {
  const std::string sample = testing::ReadFileBytes(CARTEO_TEST_DATA "/card/default_card.qsl");
  CardFixture f;
  f.settings->DefaultCall = "N0CALL";
  f.settings->DefaultAddr1 = "Chris Q Sample";
  for (int perCard = 1; perCard <= kMaxQsosPerCard; ++perCard) {
    CardTemplate card;
    SetBuiltInCard(card, *f.settings);
    Read(card, sample);
    card.m_qsosPerCard = perCard;
    const std::string written = WriteTemplateText(card);
    const std::string line = "QSOs Per Card=" + std::to_string(perCard) + "\r\n";
    const std::size_t at = written.find(line);
    if (perCard == 1) {
      EXPECT_EQ(written, sample);
      continue;
    }
    ASSERT_NE(at, std::string::npos) << perCard;
    EXPECT_EQ(std::string(written).erase(at, line.size()), sample) << perCard;
    CardTemplate back = BuiltInCard();
    Read(back, written);
    EXPECT_EQ(back.m_qsosPerCard, perCard);
    EXPECT_EQ(WriteTemplateText(back), written) << perCard;
  }
}

}  // namespace
}  // namespace carteo
