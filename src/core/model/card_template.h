#pragma once
// The design of one card and of the page that carries up to four of it. Geometry is in hundredths
// of an inch, x to the right and y upward; a card is 550 x 350 and is placed by its lower-left
// corner, page coordinates start at the page's top-left corner (so cards have negative y).

#include <cstdint>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/fixed_text.h"
#include "model/settings.h"

namespace carteo {

inline constexpr int kCardWidth = 550;
inline constexpr int kCardHeight = 350;
inline constexpr int kCardSlots = 4;
inline constexpr int kAddrLines = 4;
inline constexpr int kBlockColumns = 6;
inline constexpr int kExtraLines = 6;
// A card confirms one QSO, or up to six consecutive QSOs with the same station.
inline constexpr int kMaxQsosPerCard = 6;

struct CardPos {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CardPos&, const CardPos&) = default;
};

struct TextStyle {
  FixedText<120> face;
  std::int32_t size = 0;  // points
  Colour color = Colour{0};
  std::int32_t weight = 400;
  std::int32_t italic = 0;
};

// The font and colour in which QSO data are printed, as they are at every start.
inline constexpr TextStyle kDefaultQsoStyle = {"Times New Roman", 12, Colour{0}, 400, 0};

struct ExtraLine {
  FixedText<120> text;  // empty: the line is absent
  CardPos pos;
  std::int32_t centered = 1;
};

// 0 no label, 1 a 24 x 89 mm address label, 2 (or any other non-zero value) a 24 x 102 mm label.
using BlockLabelMode = std::int32_t;

// The six built-in captions of the info block ("\n" breaks a caption into two lines).
inline constexpr const char* kBuiltInCaptions[kBlockColumns] = {
    "Confirming\nQSO with", "Date (Z)", "UTC", "Freq/2XMode", "Pwr\nOut", "Report"};

struct CardTemplate {
  // Page layout.
  std::int32_t m_numCards = 2;
  CardPos m_cardOrigin[kCardSlots] = {{100, -400}, {100, -750}, {650, -400}, {650, -750}};
  std::int32_t m_cardOutline = 1;
  // Card.
  Colour m_cardColor = Colour{0x00FFF0E0};
  FixedText<240> m_wallpaperPath = "none";
  // Call element: always drawn extra bold and upright.
  FixedText<27> m_call;
  CardPos m_callPos = {18, 300};
  FixedText<120> m_callFont = "Courier New";
  std::int32_t m_callSize = 120;
  Colour m_callColor = Colour{0x00000080};
  std::uint8_t m_callCentered = 0;
  // Address element.
  FixedText<120> m_addrLines[kAddrLines];
  CardPos m_addrPos = {400, 340};
  TextStyle m_addrStyle = {"Times New Roman", 14, Colour{0x00800000}, 400, 0};
  // Info block.
  std::int32_t m_blockDisabled = 0;
  std::uint8_t m_blockFilled = 1;
  CardPos m_blockPos = {25, 50};
  TextStyle m_blockStyle = {"Arial", 12, Colour{0x00000000}, 400, 0};
  Colour m_blockBackground = Colour{0x00F0FFFF};
  BlockLabelMode m_blockLabel = 0;
  FixedText<24> m_blockText[kBlockColumns];
  // QSO rows of the block, 1 to kMaxQsosPerCard; the rows after the first stack downward.
  std::int32_t m_qsosPerCard = 1;
  // Greeting lines.
  FixedText<80> m_pseTnxText = "Tnx  QSL  Pse";
  CardPos m_pseTnxPos = {440, 30};
  TextStyle m_pseTnxStyle = {"Times New Roman", 12, Colour{0x00000000}, 400, 0};
  FixedText<80> m_73Text = "73,";
  CardPos m_73Pos = {30, 30};
  TextStyle m_73Style = {"Times New Roman", 12, Colour{0x00000000}, 400, 0};
  // Extra lines, sharing one style.
  ExtraLine m_extras[kExtraLines] = {{{}, {275, 170}, 1}, {{}, {275, 150}, 1}, {{}, {275, 130}, 1},
                                     {{}, {275, 110}, 1}, {{}, {275, 90}, 1},  {{}, {275, 70}, 1}};
  TextStyle m_extraStyle = {"Times New Roman", 14, Colour{0x00000000}, 400, 0};
};

// Gives every field its built-in value, with the call sign and address lines from the settings
// and the captions from the built-in ones.
void SetBuiltInCard(CardTemplate& card, const Settings& settings);

// A caption as a line of text shows it: each line break as the two characters "\n", and a
// backslash that would be read as the start of "\n" or "\\" doubled. Any other backslash stays
// as it is.
std::string CaptionWithEscapes(std::string_view caption);
// The caption a line of text stands for: each "\n" a line break, each "\\" one backslash.
std::string CaptionFromEscapes(std::string_view text);

}  // namespace carteo
