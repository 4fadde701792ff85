#pragma once
// Draws one card of a template at its origin on a surface, with the fields of its QSOs in its info
// block, one row each, and in the placeholders of its texts. The same code serves the screen, the
// printer, PDF and PNG files and the tests. Texts reach the surface in UTF-8.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formats/card_document.h"
#include "model/card_template.h"
#include "model/dib.h"
#include "model/qso_record.h"
#include "render/card_fields.h"
#include "render/surface.h"

namespace carteo {

// x offsets of the info block's column boundaries from its left edge. Entry 5 is 0 in the layout
// without a power column.
using BlockColumns = std::array<std::int32_t, 7>;
inline constexpr BlockColumns kSixColumns = {0, 110, 190, 250, 380, 435, 500};
inline constexpr BlockColumns kFiveColumns = {0, 121, 212, 283, 424, 0, 500};

inline constexpr int kBlockWidth = 500;
inline constexpr int kBlockHeight = 80;
// The height of the caption row and of each QSO row. A QSO row after the first stands below the
// block's position, so the block grows downward.
inline constexpr int kBlockRowHeight = kBlockHeight / 2;
inline constexpr int kLabelHeight = 93;
inline constexpr int kLabelWidth89mm = 350;
inline constexpr int kLabelWidth102mm = 400;
inline constexpr int kLabelCorner = 30;

// A size in points as a font cell height in hundredths of an inch: size x 100 / 72, truncated.
int FontHeight(std::int32_t points);

// The seven fonts of a card.
struct CardFonts {
  FontSpec call, address, block, greeting73, pseTnx, extra, qso;
};
CardFonts CardFontsOf(const CardTemplate& card, const TextStyle& qsoStyle);

// QSO rows of a card's block: the template's number, 1 to 6 whatever a caller put there.
int QsosPerCard(const CardTemplate& card);

// Five columns when the fifth column shows the power and every QSO of the card has none (its power
// is exactly one blank); six when one has, and for a card without QSOs.
BlockColumns ColumnsFor(const CardTemplate& card, std::span<const QsoRecord> qsos);

// What a card draws besides its template: the bitmaps that its document read and the country file
// that fills its country fields. A null picture is a slot unused or a file that can't be read.
struct CardResources {
  const Dib* wallpaper = nullptr;
  std::array<const Dib*, kPictureSlots> pictures{};
  const CountryFile* countries = nullptr;
};

// The resources of an open document: its wallpaper, its pictures and its country file.
CardResources ResourcesOf(const CardDocument& doc);

// The smallest share of the QSO font's size, in percent, that a value too wide for its column is
// drawn at before it is cut.
inline constexpr int kSmallestValuePercent = 70;

// Draws the cards of one page. Made afresh for every page drawn, so a change to the template or
// the QSO data font shows on the next page.
class CardRenderer {
 public:
  CardRenderer(const CardTemplate& card, const CardResources& resources, const TextStyle& qsoStyle)
      : card_(card),
        resources_(resources),
        qsoStyle_(qsoStyle),
        fonts_(CardFontsOf(card, qsoStyle)),
        rows_(QsosPerCard(card)) {}

  // The card with its lower-left corner at (x, y), and the fields of `qsos` in the rows of its
  // info block, as many as the block has rows; none for a card without QSOs.
  void DrawCard(Surface& surface, int x, int y, std::span<const QsoRecord> qsos) const;

 private:
  void DrawPictures(Surface& surface, std::int64_t x, std::int64_t y) const;
  void DrawInfoBlock(Surface& surface, const BlockColumns& columns, std::int64_t x, std::int64_t y,
                     const QsoRecord* first) const;
  // A text of the card in UTF-8, its placeholders filled from `first`; nothing when it is not
  // drawn. A card without QSOs shows its placeholders as they are written.
  std::optional<std::string> Shown(std::string_view text, const QsoRecord* first) const;
  // The QSO in row `row` of the block, 0 being the row under the captions.
  void DrawQsoData(Surface& surface, const BlockColumns& columns, const QsoRecord& qso, int row,
                   std::int64_t x, std::int64_t y) const;

  const CardTemplate& card_;
  const CardResources resources_;
  const TextStyle& qsoStyle_;
  const CardFonts fonts_;
  const int rows_;
};

}  // namespace carteo
