#include "render/card_renderer.h"

#include <algorithm>
#include <string_view>

#include "base/fixed_text.h"
#include "base/saturate.h"
#include "model/dib.h"
#include "render/text_layout.h"

namespace carteo {

namespace {

constexpr int kCallWeight = 800;  // the call sign is always extra bold
constexpr Colour kBlack{0};
constexpr Pen kStockPen = {kBlack, 0};  // one device pixel wide

// The upper row of the block holds the captions, the lower the QSO values.
constexpr int kCaptionBottom = 35, kCaptionTop = 75;
constexpr int kValueBottom = -5, kValueTop = 35;

template <std::size_t N>
FontSpec MakeFont(const FixedText<N>& face, std::int32_t size, std::int32_t weight,
                  std::int32_t italic, int pitchAndFamily) {
  // The italic flag counts by its low byte only.
  return FontSpec{std::string(face.view()), FontHeight(size), weight, (italic & 0xFF) != 0,
                  pitchAndFamily};
}

FontSpec MakeFont(const TextStyle& style) {
  return MakeFont(style.face, style.size, style.weight, style.italic, kFamilyRoman);
}

// Selects `font` and hands it back for the text layout.
const FontSpec& Selected(Surface& surface, const FontSpec& font) {
  surface.SetFont(font);
  return font;
}

void Text(Surface& surface, std::int64_t x, std::int64_t y, std::string_view text) {
  surface.TextOut(SaturateToInt32(x), SaturateToInt32(y), text);
}

void Line(Surface& surface, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
          const Pen& pen) {
  surface.Line(SaturateToInt32(x1), SaturateToInt32(y1), SaturateToInt32(x2), SaturateToInt32(y2),
               pen);
}

// The closed outline of a rectangle, drawn as four lines from its lower-left corner around.
void Outline(Surface& surface, std::int64_t left, std::int64_t bottom, std::int64_t right,
             std::int64_t top, const Pen& pen) {
  Line(surface, left, bottom, right, bottom, pen);
  Line(surface, right, bottom, right, top, pen);
  Line(surface, right, top, left, top, pen);
  Line(surface, left, top, left, bottom, pen);
}

TextBox Box(std::int64_t left, std::int64_t bottom, std::int64_t right, std::int64_t top) {
  return {SaturateToInt32(left), SaturateToInt32(bottom), SaturateToInt32(right),
          SaturateToInt32(top)};
}

// The x offset of a text at `posX`, moved left by half its width when it is centred there.
std::int64_t TextOffset(Surface& surface, std::int32_t posX, bool centred, std::string_view text) {
  return centred ? static_cast<std::int64_t>(posX) - surface.TextWidth(text) / 2 : posX;
}

}  // namespace

int FontHeight(std::int32_t points) {
  return SaturateToInt32(static_cast<std::int64_t>(points) * 100 / 72);
}

CardFonts CardFontsOf(const CardTemplate& card, const TextStyle& qsoStyle) {
  return {MakeFont(card.m_callFont, card.m_callSize, kCallWeight, 0, 0),
          MakeFont(card.m_addrStyle),
          MakeFont(card.m_blockStyle),
          MakeFont(card.m_73Style),
          MakeFont(card.m_pseTnxStyle),
          MakeFont(card.m_extraStyle),
          MakeFont(qsoStyle)};
}

int QsosPerCard(const CardTemplate& card) {
  return std::clamp<std::int32_t>(card.m_qsosPerCard, 1, kMaxQsosPerCard);
}

BlockColumns ColumnsFor(std::span<const QsoRecord> qsos) {
  const bool noPower =
      std::ranges::all_of(qsos, [](const QsoRecord& qso) { return TextOf(qso.power) == " "; });
  return !qsos.empty() && noPower ? kFiveColumns : kSixColumns;
}

void CardRenderer::DrawCard(Surface& surface, int originX, int originY,
                            std::span<const QsoRecord> qsos) const {
  const std::int64_t x = originX, y = originY;
  surface.FillRect(originX, originY, SaturateToInt32(x + kCardWidth),
                   SaturateToInt32(y + kCardHeight), card_.m_cardColor);
  // The bitmap's rows run top-down onto the card when drawn from its top edge with a negative
  // height.
  if (wallpaper_ && wallpaper_->GetSize().first > 0 && wallpaper_->HasPixels()) {
    surface.DrawDib(*wallpaper_, originX, SaturateToInt32(y + kCardHeight), kCardWidth,
                    -kCardHeight);
  }
  if (card_.m_cardOutline != 0) Outline(surface, x, y, x + kCardWidth, y + kCardHeight, kStockPen);

  // Call sign.
  surface.SetTextColor(card_.m_callColor);
  Selected(surface, fonts_.call);
  const std::string_view call = card_.m_call.view();
  Text(surface, x + TextOffset(surface, card_.m_callPos.x, card_.m_callCentered != 0, call),
       y + card_.m_callPos.y, call);

  // Address: four lines one cell height apart; an empty line keeps its place.
  const FontSpec& addrFont = Selected(surface, fonts_.address);
  surface.SetTextColor(card_.m_addrStyle.color);
  for (int i = 0; i < kAddrLines; ++i) {
    Text(surface, x + card_.m_addrPos.x,
         y + card_.m_addrPos.y - static_cast<std::int64_t>(i) * addrFont.height,
         card_.m_addrLines[i].view());
  }

  // Each card's block has the columns of its own QSOs.
  if (qsos.size() > static_cast<std::size_t>(rows_)) qsos = qsos.first(rows_);
  const BlockColumns columns = ColumnsFor(qsos);
  DrawInfoBlock(surface, columns, x, y);

  surface.SetTextColor(card_.m_73Style.color);
  Selected(surface, fonts_.greeting73);
  Text(surface, x + card_.m_73Pos.x, y + card_.m_73Pos.y, card_.m_73Text.view());

  surface.SetTextColor(card_.m_pseTnxStyle.color);
  Selected(surface, fonts_.pseTnx);
  Text(surface, x + card_.m_pseTnxPos.x, y + card_.m_pseTnxPos.y, card_.m_pseTnxText.view());

  surface.SetTextColor(card_.m_extraStyle.color);
  Selected(surface, fonts_.extra);
  for (const ExtraLine& extra : card_.m_extras) {
    const std::string_view text = extra.text.view();
    if (text.empty()) continue;
    Text(surface, x + TextOffset(surface, extra.pos.x, extra.centered != 0, text), y + extra.pos.y,
         text);
  }

  for (std::size_t row = 0; row < qsos.size(); ++row) {
    DrawQsoData(surface, columns, qsos[row], static_cast<int>(row), x, y);
  }
}

void CardRenderer::DrawInfoBlock(Surface& surface, const BlockColumns& columns, std::int64_t x,
                                 std::int64_t y) const {
  if (card_.m_blockDisabled != 0) return;
  const std::int64_t bx = x + card_.m_blockPos.x, by = y + card_.m_blockPos.y;
  if (card_.m_blockLabel != 0) {
    // The address label takes the block's place: white with a black outline.
    const int width = card_.m_blockLabel == 1 ? kLabelWidth89mm : kLabelWidth102mm;
    surface.RoundRect(SaturateToInt32(bx), SaturateToInt32(by + kLabelHeight),
                      SaturateToInt32(bx + width), SaturateToInt32(by), kLabelCorner, kLabelCorner,
                      kStockPen);
    return;
  }
  // The block grows downward by a row for every QSO after the first.
  const std::int64_t bottom = by - static_cast<std::int64_t>(rows_ - 1) * kBlockRowHeight;
  const std::int64_t top = by + kBlockHeight;
  if (card_.m_blockFilled != 0) {
    surface.FillRect(SaturateToInt32(bx), SaturateToInt32(bottom),
                     SaturateToInt32(bx + kBlockWidth), SaturateToInt32(top),
                     card_.m_blockBackground);
  }
  // The ruling is one unit wide in the captions' colour.
  const Pen rule = {card_.m_blockStyle.color, 1};
  surface.SetTextColor(card_.m_blockStyle.color);
  const FontSpec& font = Selected(surface, fonts_.block);
  Outline(surface, bx, bottom, bx + kBlockWidth, top, rule);
  // Under the captions, then between the QSO rows.
  for (int row = 0; row < rows_; ++row) {
    const std::int64_t rowTop =
        by + kBlockRowHeight - static_cast<std::int64_t>(row) * kBlockRowHeight;
    Line(surface, bx, rowTop, bx + kBlockWidth, rowTop, rule);
  }
  const bool hasPower = columns[5] != 0;
  for (int i = 1; i <= (hasPower ? 5 : 4); ++i) {
    Line(surface, bx + columns[i], bottom, bx + columns[i], top, rule);
  }

  // Captions 1 and 5 may take two lines; the others stay on one.
  const auto caption = [&](int text, int fromColumn, int toColumn, TextFormat format) {
    DrawTextInBox(surface, font, card_.m_blockText[text].view(),
                  Box(bx + columns[fromColumn], by + kCaptionBottom, bx + columns[toColumn],
                      by + kCaptionTop),
                  format);
  };
  caption(0, 0, 1, TextFormat::kWordBreak);
  caption(1, 1, 2, TextFormat::kSingleLine);
  caption(2, 2, 3, TextFormat::kSingleLine);
  caption(3, 3, 4, TextFormat::kSingleLine);
  if (hasPower) {
    caption(4, 4, 5, TextFormat::kWordBreak);
    caption(5, 5, 6, TextFormat::kSingleLine);
  } else {
    caption(5, 4, 6, TextFormat::kSingleLine);
  }
}

void CardRenderer::DrawQsoData(Surface& surface, const BlockColumns& columns, const QsoRecord& qso,
                               int row, std::int64_t x, std::int64_t y) const {
  const std::int64_t bx = x + card_.m_blockPos.x;
  const std::int64_t by = y + card_.m_blockPos.y - static_cast<std::int64_t>(row) * kBlockRowHeight;
  surface.SetTextColor(qsoStyle_.color);
  const FontSpec& font = Selected(surface, fonts_.qso);
  const auto value = [&](const char(&field)[QsoRecord::kFieldSize], int fromColumn, int toColumn) {
    DrawTextInBox(
        surface, font, TextOf(field),
        Box(bx + columns[fromColumn], by + kValueBottom, bx + columns[toColumn], by + kValueTop),
        TextFormat::kSingleLine);
  };
  value(qso.call, 0, 1);
  value(qso.date, 1, 2);
  value(qso.time, 2, 3);
  value(qso.freqMode, 3, 4);
  if (columns[5] != 0) {
    value(qso.power, 4, 5);
    value(qso.report, 5, 6);
  } else {
    value(qso.report, 4, 6);
  }
}

}  // namespace carteo
