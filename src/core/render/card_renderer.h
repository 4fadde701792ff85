#pragma once
// Draws one card of a template at its origin on a surface and writes one QSO's six fields into its
// info block. The same code serves the screen, the printer, PDF and PNG files and the tests.

#include <array>
#include <cstdint>
#include <optional>

#include "formats/carteo_doc.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/surface.h"

namespace carteo {

// x offsets of the info block's column boundaries from its left edge. Entry 5 is 0 in the layout
// without a power column.
using BlockColumns = std::array<std::int32_t, 7>;
inline constexpr BlockColumns kSixColumns = {0, 110, 190, 250, 380, 435, 500};
inline constexpr BlockColumns kFiveColumns = {0, 121, 212, 283, 424, 0, 500};

inline constexpr int kBlockWidth = 500;
inline constexpr int kBlockHeight = 80;
inline constexpr int kLabelHeight = 93;
inline constexpr int kLabelWidth89mm = 350;
inline constexpr int kLabelWidth102mm = 400;
inline constexpr int kLabelCorner = 30;

// A size in points as a font cell height in hundredths of an inch: size x 100 / 72, truncated.
int FontHeight(std::int32_t points);

class CardRenderer {
 public:
  // The QSOs to print and the font and colour of their data.
  CardRenderer(const QSOList& qsos, const TextStyle& qsoStyle)
      : m_qsos(qsos), m_qsoStyle(qsoStyle) {}

  // The seven fonts of one page, made before its first card and released after its last, so a
  // change to the template or the QSO data font shows on the next page drawn.
  void MakeCardFonts(const CardTemplate& card);
  void ReleaseCardFonts();
  void SetDefaultColumns() { m_columns = kSixColumns; }
  // Five columns when the QSO at `index` has no power (its power is exactly one blank).
  void SetBlockColumns(int index);
  // Everything on the card that does not depend on a QSO, with the card's lower-left corner at
  // (x, y).
  void DrawCard(Surface& surface, const CCarteoDoc& doc, int x, int y) const;
  // The fields of the QSO at `index` in the info block of the card at (x, y); nothing when the
  // index is outside the list.
  void DrawQsoData(Surface& surface, const CardTemplate& card, int x, int y, int index) const;

  std::optional<FontSpec> m_fontCall, m_fontAddr, m_fontBlock, m_font73, m_fontPseTnx, m_fontExtra,
      m_fontQso;
  BlockColumns m_columns = kSixColumns;

 private:
  void DrawInfoBlock(Surface& surface, const CardTemplate& card, std::int64_t x,
                     std::int64_t y) const;

  const QSOList& m_qsos;
  const TextStyle& m_qsoStyle;
};

}  // namespace carteo
