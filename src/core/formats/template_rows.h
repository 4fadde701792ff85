#pragma once
// The rows of a template file in writing order: each key, the card field that it stores and when
// the writer emits it. The writer and the reader walk these same rows, so a key is spelt once.

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "model/card_template.h"

namespace carteo {

inline constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

enum class WrittenWhen {
  kAlways,
  kCardSlotInUse,    // card slot `index` is below the number of cards per page
  kLabelSet,         // the block label mode is not 0
  kCaptionDiffers,   // caption `index` is not its built-in caption
  kExtraHasText,     // extra line `index` has a text
  kAnyExtraHasText,  // at least one extra line has a text
  kSeveralQsos,      // a card carries more than one QSO
  kUtf8Texts,        // the texts are kept in UTF-8
  kFieldDiffers,     // block column `index` shows another field than its built-in one
  kPictureUsed,      // picture slot `index` names a file
  kQrCodeOn,         // the card carries a QR code
};

struct TemplateRow {
  std::string_view key;
  WrittenWhen when = WrittenWhen::kAlways;
  int index = 0;
  // "Extra Color" is the one colour kept as a plain decimal number rather than in "0x" form.
  bool decimalColour = false;
  // A number outside these bounds is read as the nearer one.
  std::int32_t low = kMinInt;
  std::int32_t high = kMaxInt;
  // A file's path: its bytes are the file system's, whatever encoding the texts are kept in.
  bool path = false;
};

// Calls visit(row, field) for every row in writing order. `field` refers to the card's member: an
// std::int32_t, an 8-bit flag (std::uint8_t), a CardPos, a Colour, a TextEncoding or a FixedText.
// `Card` is CardTemplate or const CardTemplate.
template <typename Card, typename Visit>
void ForEachTemplateRow(Card& card, Visit&& visit) {
  using W = WrittenWhen;
  char key[32];
  // First, so that whoever opens the file sees how its texts are to be read.
  visit(TemplateRow{"Text Encoding", W::kUtf8Texts}, card.m_textEncoding);
  visit(TemplateRow{"Num Cards"}, card.m_numCards);
  visit(TemplateRow{"Card Outline"}, card.m_cardOutline);
  for (int i = 0; i < kCardSlots; ++i) {
    std::snprintf(key, sizeof key, "Card %d", i + 1);
    visit(TemplateRow{key, i == 0 ? W::kAlways : W::kCardSlotInUse, i}, card.m_cardOrigin[i]);
  }
  visit(TemplateRow{"Card Color"}, card.m_cardColor);
  visit(TemplateRow{"Wallpaper", W::kAlways, 0, false, kMinInt, kMaxInt, true},
        card.m_wallpaperPath);
  visit(TemplateRow{"Call"}, card.m_call);
  visit(TemplateRow{"Call Pos"}, card.m_callPos);
  visit(TemplateRow{"Call Font"}, card.m_callFont);
  visit(TemplateRow{"Call Size"}, card.m_callSize);
  visit(TemplateRow{"Call Color"}, card.m_callColor);
  visit(TemplateRow{"Call Centered"}, card.m_callCentered);
  visit(TemplateRow{"Block Disabled"}, card.m_blockDisabled);
  visit(TemplateRow{"Block Filled"}, card.m_blockFilled);
  visit(TemplateRow{"Block Pos"}, card.m_blockPos);
  visit(TemplateRow{"Block Font"}, card.m_blockStyle.face);
  visit(TemplateRow{"Block Background"}, card.m_blockBackground);
  visit(TemplateRow{"Block Color"}, card.m_blockStyle.color);
  visit(TemplateRow{"Block Size"}, card.m_blockStyle.size);
  visit(TemplateRow{"Block Label", W::kLabelSet}, card.m_blockLabel);
  visit(TemplateRow{"Block Weight"}, card.m_blockStyle.weight);
  visit(TemplateRow{"Block Italic"}, card.m_blockStyle.italic);
  for (int i = 0; i < kBlockColumns; ++i) {
    std::snprintf(key, sizeof key, "Block Text %d", i + 1);
    visit(TemplateRow{key, W::kCaptionDiffers, i}, card.m_blockText[i]);
  }
  for (int i = 0; i < kBlockColumns; ++i) {
    std::snprintf(key, sizeof key, "Block Field %d", i + 1);
    visit(TemplateRow{key, W::kFieldDiffers, i}, card.m_blockFields[i]);
  }
  // Written only for a card of several QSOs, so a one-QSO card's file is what it always was.
  visit(TemplateRow{"QSOs Per Card", W::kSeveralQsos, 0, false, 1, kMaxQsosPerCard},
        card.m_qsosPerCard);
  visit(TemplateRow{"Name"}, card.m_addrLines[0]);
  visit(TemplateRow{"Addr1"}, card.m_addrLines[1]);
  visit(TemplateRow{"Addr2"}, card.m_addrLines[2]);
  visit(TemplateRow{"Addr3"}, card.m_addrLines[3]);
  visit(TemplateRow{"Addr Pos"}, card.m_addrPos);
  visit(TemplateRow{"Addr Font"}, card.m_addrStyle.face);
  visit(TemplateRow{"Addr Size"}, card.m_addrStyle.size);
  visit(TemplateRow{"Addr Color"}, card.m_addrStyle.color);
  visit(TemplateRow{"Addr Weight"}, card.m_addrStyle.weight);
  visit(TemplateRow{"Addr Italic"}, card.m_addrStyle.italic);
  visit(TemplateRow{"Pse/Tnx Pos"}, card.m_pseTnxPos);
  visit(TemplateRow{"Pse/Tnx Font"}, card.m_pseTnxStyle.face);
  visit(TemplateRow{"Pse/Tnx Size"}, card.m_pseTnxStyle.size);
  visit(TemplateRow{"Pse/Tnx Color"}, card.m_pseTnxStyle.color);
  visit(TemplateRow{"Pse/Tnx Text"}, card.m_pseTnxText);
  visit(TemplateRow{"Pse/Tnx Weight"}, card.m_pseTnxStyle.weight);
  visit(TemplateRow{"Pse/Tnx Italic"}, card.m_pseTnxStyle.italic);
  visit(TemplateRow{"73 Pos"}, card.m_73Pos);
  visit(TemplateRow{"73 Font"}, card.m_73Style.face);
  visit(TemplateRow{"73 Size"}, card.m_73Style.size);
  visit(TemplateRow{"73 Color"}, card.m_73Style.color);
  visit(TemplateRow{"73 Text"}, card.m_73Text);
  visit(TemplateRow{"73 Weight"}, card.m_73Style.weight);
  visit(TemplateRow{"73 Italic"}, card.m_73Style.italic);
  for (int i = 0; i < kExtraLines; ++i) {
    std::snprintf(key, sizeof key, "Extra %d Text", i + 1);
    visit(TemplateRow{key, W::kExtraHasText, i}, card.m_extras[i].text);
    std::snprintf(key, sizeof key, "Extra %d Pos", i + 1);
    visit(TemplateRow{key, W::kExtraHasText, i}, card.m_extras[i].pos);
    std::snprintf(key, sizeof key, "Extra %d Centered", i + 1);
    visit(TemplateRow{key, W::kExtraHasText, i}, card.m_extras[i].centered);
  }
  visit(TemplateRow{"Extra Font", W::kAnyExtraHasText}, card.m_extraStyle.face);
  visit(TemplateRow{"Extra Size", W::kAnyExtraHasText}, card.m_extraStyle.size);
  visit(TemplateRow{"Extra Color", W::kAnyExtraHasText, 0, true}, card.m_extraStyle.color);
  visit(TemplateRow{"Extra Weight", W::kAnyExtraHasText}, card.m_extraStyle.weight);
  visit(TemplateRow{"Extra Italic", W::kAnyExtraHasText}, card.m_extraStyle.italic);
  for (int i = 0; i < kPictureSlots; ++i) {
    std::snprintf(key, sizeof key, "Picture %d", i + 1);
    visit(TemplateRow{key, W::kPictureUsed, i, false, kMinInt, kMaxInt, true},
          card.m_pictures[i].path);
    std::snprintf(key, sizeof key, "Picture %d Pos", i + 1);
    visit(TemplateRow{key, W::kPictureUsed, i}, card.m_pictures[i].pos);
    std::snprintf(key, sizeof key, "Picture %d Size", i + 1);
    visit(TemplateRow{key, W::kPictureUsed, i}, card.m_pictures[i].size);
  }
  visit(TemplateRow{"QR Code", W::kQrCodeOn, 0, false, 0, 1}, card.m_qrCode);
  visit(TemplateRow{"QR Code Pos", W::kQrCodeOn}, card.m_qrCodePos);
  visit(TemplateRow{"QR Code Size", W::kQrCodeOn}, card.m_qrCodeSize);
}

// The value of "Text Encoding" for texts kept in UTF-8; a file without the key holds Windows-1252.
inline constexpr std::string_view kUtf8EncodingName = "UTF-8";

// The line that ends a template file; a line that begins with it ends the file too.
inline constexpr std::string_view kTemplateEndLine = "**END**";

}  // namespace carteo
