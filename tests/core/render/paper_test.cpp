#include "render/paper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory_profile.h"

namespace carteo {
namespace {

TEST(ParsePaper, ReadsTheNamedPapersAndSizesInMillimetres) {
  struct Case {
    const char* text;
    PaperKind kind;
    std::int32_t width, height;  // hundredths of an inch
    const char* name;
  };
  const Case cases[] = {
      {"letter", PaperKind::kLetter, 850, 1100, "letter"},
      {"Letter", PaperKind::kLetter, 850, 1100, "letter"},
      {"a4", PaperKind::kA4, 827, 1169, "a4"},
      {"A4", PaperKind::kA4, 827, 1169, "a4"},
      {"legal", PaperKind::kLegal, 850, 1400, "legal"},
      {"140x90mm", PaperKind::kMillimetres, 551, 354, "140x90mm"},
      {"90X140MM", PaperKind::kMillimetres, 354, 551, "90x140mm"},
      {"50x1000mm", PaperKind::kMillimetres, 197, 3937, "50x1000mm"},
  };
  for (const Case& c : cases) {
    const auto paper = ParsePaper(c.text);
    ASSERT_TRUE(paper) << c.text;
    EXPECT_EQ(paper->kind, c.kind) << c.text;
    EXPECT_EQ(paper->Width(), c.width) << c.text;
    EXPECT_EQ(paper->Height(), c.height) << c.text;
    EXPECT_EQ(paper->Name(), c.name) << c.text;
    EXPECT_EQ(ParsePaper(paper->Name()), paper) << c.text;
  }
}

TEST(ParsePaper, RefusesAnythingElse) {
  for (const char* text : {"", "letters", "a5", "140x90", "140x90in", "x90mm", "140xmm",
                           "140x90x3mm", "-140x90mm", "140.5x90mm", "49x90mm", "140x1001mm",
                           "0x0mm", "99999x90mm", "140 x 90mm", "mm", "140x90mmm"}) {
    EXPECT_FALSE(ParsePaper(text)) << text;
  }
}

TEST(PaperError, NamesTheValueAndTheForms) {
  EXPECT_EQ(PaperError("a5"),
            "unknown paper \"a5\": use letter, a4, legal or WIDTHxHEIGHTmm in whole millimetres "
            "from 50 to 1000 (e.g. 140x90mm)");
}

TEST(PaperOfSize, KnowsTheNamedPapersAndRoundsOthersToWholeMillimetres) {
  EXPECT_EQ(PaperOfSize(215.9, 279.4), kLetterPaper);
  EXPECT_EQ(PaperOfSize(210.2, 296.9), kA4Paper);
  EXPECT_EQ(PaperOfSize(215.9, 355.6), kLegalPaper);
  EXPECT_EQ(PaperOfSize(139.7, 90.2).Name(), "140x90mm");
  EXPECT_EQ(PaperOfSize(10, 2000).Name(), "50x1000mm");
}

TEST(PaperSetting, IsLetterUntilPrintSetupChoseOne) {
  MemoryProfile profile;
  EXPECT_FALSE(HasPaperSetting(profile));
  EXPECT_EQ(ReadPaperSetting(profile), kLetterPaper);
  WritePaperSetting(profile, kA4Paper);
  EXPECT_TRUE(HasPaperSetting(profile));
  EXPECT_EQ(profile.GetString("Settings", "Paper", ""), "a4");
  EXPECT_EQ(ReadPaperSetting(profile), kA4Paper);
  profile.WriteString("Settings", "Paper", "tabloid");
  EXPECT_FALSE(HasPaperSetting(profile));
  EXPECT_EQ(ReadPaperSetting(profile), kLetterPaper);
}

TEST(PrintOffsetSetting, IsNoneUntilSetAndKeptWithinTwoInches) {
  MemoryProfile profile;
  EXPECT_EQ(ReadPrintOffset(profile), (PrintOffset{0, 0}));
  WritePrintOffset(profile, {5, -12});
  EXPECT_EQ(profile.GetInt("Settings", "PrintOffsetX", 0), 5);
  EXPECT_EQ(profile.GetInt("Settings", "PrintOffsetY", 0), -12);
  EXPECT_EQ(ReadPrintOffset(profile), (PrintOffset{5, -12}));
  profile.WriteInt("Settings", "PrintOffsetX", 100000);
  profile.WriteInt("Settings", "PrintOffsetY", -2147483647 - 1);
  EXPECT_EQ(ReadPrintOffset(profile), (PrintOffset{200, -200}));
}

TEST(CardLayouts, CentreTheCardsOfEachLayoutThatFitsThePaper) {
  const struct {
    Paper paper;
    std::vector<std::string> names;
  } cases[] = {
      {kLetterPaper,
       {"1 card, portrait", "2 cards, portrait", "3 cards, portrait", "2 cards, landscape"}},
      {kA4Paper,
       {"1 card, portrait", "2 cards, portrait", "3 cards, portrait", "2 cards, landscape",
        "4 cards, landscape"}},
  };
  for (const auto& c : cases) {
    const std::vector<CardLayout> layouts = CardLayouts(c.paper);
    std::vector<std::string> names;
    for (const CardLayout& layout : layouts) {
      names.push_back(layout.name);
      CardTemplate card;
      card.m_numCards = layout.numCards;
      for (int k = 0; k < kCardSlots; ++k) card.m_cardOrigin[k] = layout.origins[k];
      EXPECT_EQ(PrintableAreaWarning(card, c.paper, layout.landscape), "")
          << c.paper.Name() << ", " << layout.name;
    }
    EXPECT_EQ(names, c.names) << c.paper.Name();
  }
  const std::vector<CardLayout> letter = CardLayouts(kLetterPaper);
  // Three cards fill Letter's height but for the quarter inch at top and bottom.
  EXPECT_EQ(letter[2].origins[0], (CardPos{150, -375}));
  EXPECT_EQ(letter[2].origins[2], (CardPos{150, -1075}));
  EXPECT_EQ(letter[3].origins[1], (CardPos{275, -775}));
  const std::vector<CardLayout> a4 = CardLayouts(kA4Paper);
  EXPECT_EQ(a4[0].origins[0], (CardPos{138, -759}));
  // Two columns on A4 turned on its side, filled column by column.
  EXPECT_EQ(a4[4].origins[0], (CardPos{34, -413}));
  EXPECT_EQ(a4[4].origins[1], (CardPos{34, -763}));
  EXPECT_EQ(a4[4].origins[2], (CardPos{584, -413}));
  EXPECT_EQ(a4[4].origins[3], (CardPos{584, -763}));
}

TEST(PrintableAreaWarning, NamesEachUsedCardPastTheQuarterInchMargin) {
  CardTemplate card;  // places at (100, -400) and (100, -750), two of them used
  EXPECT_EQ(PrintableAreaWarning(card, kLetterPaper), "");
  card.m_cardOrigin[1] = {100, -1080};
  EXPECT_EQ(PrintableAreaWarning(card, kLetterPaper),
            "Card 2 runs past the printable area of the paper.");
  // An unused place is not looked at.
  card.m_numCards = 1;
  EXPECT_EQ(PrintableAreaWarning(card, kLetterPaper), "");
  card.m_numCards = 4;
  card.m_cardOrigin[1] = {100, -750};
  card.m_cardOrigin[2] = {10, -400};
  card.m_cardOrigin[3] = {-2147483647 - 1, 2147483647};
  EXPECT_EQ(PrintableAreaWarning(card, kLetterPaper),
            "Card 3 runs past the printable area of the paper.\n"
            "Card 4 runs past the printable area of the paper.");
  // A card on paper hardly larger than itself never fits.
  const Paper small = *ParsePaper("140x90mm");
  EXPECT_TRUE(PastPrintableArea({1, -351}, small));
  EXPECT_FALSE(PastPrintableArea({25, -375}, kLetterPaper));
  EXPECT_TRUE(PastPrintableArea({24, -375}, kLetterPaper));
  EXPECT_TRUE(PastPrintableArea({300, -375}, kLetterPaper));
  EXPECT_FALSE(PastPrintableArea({300, -375}, kLetterPaper, true));
}

}  // namespace
}  // namespace carteo
