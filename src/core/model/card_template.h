#pragma once
// The design of one card and of the page that carries up to four of it. Geometry is in hundredths
// of an inch, x to the right and y upward; a card is 550 x 350 and is placed by its lower-left
// corner, page coordinates start at the page's top-left corner (so cards have negative y).

#include <cstdint>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/fixed_text.h"
#include "base/text_encoding.h"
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

// Pictures over the wallpaper and under the texts: a logo, a photo.
inline constexpr int kPictureSlots = 4;

struct PictureElement {
  FixedText<240> path;  // empty: the slot is not used
  CardPos pos;          // the picture's top-left corner on the card
  CardPos size;         // width and height
  friend bool operator==(const PictureElement&, const PictureElement&) = default;
};

// How a template's texts are held: in Windows-1252 as template files always held them, or in
// UTF-8 once a text holds a character that code page lacks.
enum class TextEncoding : std::uint8_t { kWindows1252, kUtf8 };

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
  // The field each block column shows, by name; built in, the six texts of a QSO in the columns
  // where a card has always printed them (kQsoTextNames).
  FixedText<24> m_blockFields[kBlockColumns] = {"CALL",      "DATE",  "TIME",
                                                "FREQ_MODE", "POWER", "REPORT"};
  PictureElement m_pictures[kPictureSlots] = {{{}, {20, 330}, {100, 100}},
                                              {{}, {20, 330}, {100, 100}},
                                              {{}, {20, 330}, {100, 100}},
                                              {{}, {20, 330}, {100, 100}}};
  // A QR code of the card's QSOs for the bureau: its top-left corner and the side of its square
  // (118 is 30 mm).
  std::int32_t m_qrCode = 0;
  CardPos m_qrCodePos = {425, 262};
  std::int32_t m_qrCodeSize = 118;
  TextEncoding m_textEncoding = TextEncoding::kWindows1252;
};

// Calls visit(text) for every text of the card in which a character may stand: the call sign,
// the address, the captions, the greetings, the extra lines and the font faces. Paths and field
// names are not texts.
template <typename Card, typename Visit>
void ForEachCardText(Card& card, Visit&& visit) {
  visit(card.m_call);
  visit(card.m_callFont);
  for (auto& line : card.m_addrLines) visit(line);
  visit(card.m_addrStyle.face);
  visit(card.m_blockStyle.face);
  for (auto& caption : card.m_blockText) visit(caption);
  visit(card.m_pseTnxText);
  visit(card.m_pseTnxStyle.face);
  visit(card.m_73Text);
  visit(card.m_73Style.face);
  for (auto& extra : card.m_extras) visit(extra.text);
  visit(card.m_extraStyle.face);
}

// A text of the card as UTF-8, whichever way the card holds its texts.
std::string CardTextUtf8(const CardTemplate& card, std::string_view text);

// Switches how the card holds its texts, converting each. To Windows-1252 only when every text
// has its characters there: false, with nothing changed, when one has not. Into UTF-8 a text that
// no longer fits its field is cut at a character's start.
bool SetCardTextEncoding(CardTemplate& card, TextEncoding encoding);

// Stores a UTF-8 text into a text of the card, switching the card to UTF-8 first when the text
// has a character that Windows-1252 lacks.
template <std::size_t N>
void StoreCardText(CardTemplate& card, FixedText<N>& field, std::string_view utf8) {
  if (card.m_textEncoding == TextEncoding::kWindows1252) {
    if (const auto bytes = Windows1252FromUtf8(utf8)) {
      field = *bytes;
      return;
    }
    SetCardTextEncoding(card, TextEncoding::kUtf8);
  }
  field = CutUtf8(utf8, FixedText<N>::kMaxChars);
}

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
