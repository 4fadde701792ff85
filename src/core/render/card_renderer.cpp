#include "render/card_renderer.h"

#include <algorithm>
#include <string_view>

#include "base/fixed_text.h"
#include "base/saturate.h"
#include "base/text_encoding.h"
#include "model/card_field_names.h"
#include "model/dib.h"
#include "render/qr_code.h"
#include "render/text_layout.h"

namespace carteo {

namespace {

constexpr int kCallWeight = 800;  // the call sign is always extra bold
constexpr Colour kBlack{0};
constexpr Pen kStockPen = {kBlack, 0};  // one device pixel wide

// The upper row of the block holds the captions, the lower the QSO values.
constexpr int kCaptionBottom = 35, kCaptionTop = 75;
constexpr int kValueBottom = -5, kValueTop = 35;

FontSpec MakeFont(std::string face, std::int32_t size, std::int32_t weight, std::int32_t italic,
                  int pitchAndFamily) {
  // The italic flag counts by its low byte only.
  return FontSpec{std::move(face), FontHeight(size), weight, (italic & 0xFF) != 0, pitchAndFamily};
}

FontSpec MakeFont(const CardTemplate& card, const TextStyle& style) {
  return MakeFont(CardTextUtf8(card, style.face.view()), style.size, style.weight, style.italic,
                  kFamilyRoman);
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
  return {MakeFont(CardTextUtf8(card, card.m_callFont.view()), card.m_callSize, kCallWeight, 0, 0),
          MakeFont(card, card.m_addrStyle), MakeFont(card, card.m_blockStyle),
          MakeFont(card, card.m_73Style), MakeFont(card, card.m_pseTnxStyle),
          MakeFont(card, card.m_extraStyle),
          // The QSO data font is the program's setting, held in Windows-1252.
          MakeFont(Utf8FromWindows1252(qsoStyle.face.view()), qsoStyle.size, qsoStyle.weight,
                   qsoStyle.italic, kFamilyRoman)};
}

CardResources ResourcesOf(const CardDocument& doc) {
  CardResources resources{doc.LoadedWallpaper(), {}, doc.countries};
  for (int i = 0; i < kPictureSlots; ++i) {
    resources.pictures[static_cast<std::size_t>(i)] = doc.LoadedPicture(i);
  }
  return resources;
}

int QsosPerCard(const CardTemplate& card) {
  return std::clamp<std::int32_t>(card.m_qsosPerCard, 1, kMaxQsosPerCard);
}

BlockColumns ColumnsFor(const CardTemplate& card, std::span<const QsoRecord> qsos) {
  const bool noPower =
      std::ranges::all_of(qsos, [](const QsoRecord& qso) { return TextOf(qso.power) == " "; });
  const bool powerColumn = card.m_blockFields[4].view() == kQsoTextNames[4];
  return !qsos.empty() && noPower && powerColumn ? kFiveColumns : kSixColumns;
}

std::optional<std::string> CardRenderer::Shown(std::string_view text,
                                               const QsoRecord* first) const {
  std::string utf8 = CardTextUtf8(card_, text);
  if (first == nullptr) return utf8;
  return ExpandPlaceholders(utf8, *first, CardFieldSource{card_, resources_.countries});
}

void CardRenderer::DrawCard(Surface& surface, int originX, int originY,
                            std::span<const QsoRecord> qsos) const {
  const std::int64_t x = originX, y = originY;
  if (qsos.size() > static_cast<std::size_t>(rows_)) qsos = qsos.first(rows_);
  const QsoRecord* first = qsos.empty() ? nullptr : &qsos.front();
  surface.FillRect(originX, originY, SaturateToInt32(x + kCardWidth),
                   SaturateToInt32(y + kCardHeight), card_.m_cardColor);
  // The bitmap's rows run top-down onto the card when drawn from its top edge with a negative
  // height.
  const Dib* wallpaper = resources_.wallpaper;
  if (wallpaper && wallpaper->GetSize().first > 0 && wallpaper->HasPixels()) {
    surface.DrawDib(*wallpaper, originX, SaturateToInt32(y + kCardHeight), kCardWidth,
                    -kCardHeight);
  }
  DrawPictures(surface, x, y);
  if (card_.m_cardOutline != 0) Outline(surface, x, y, x + kCardWidth, y + kCardHeight, kStockPen);

  // Call sign.
  surface.SetTextColor(card_.m_callColor);
  Selected(surface, fonts_.call);
  const std::string call = CardTextUtf8(card_, card_.m_call.view());
  Text(surface, x + TextOffset(surface, card_.m_callPos.x, card_.m_callCentered != 0, call),
       y + card_.m_callPos.y, call);

  // Address: four lines one cell height apart; an empty line, or one whose fields are all empty,
  // keeps its place.
  const FontSpec& addrFont = Selected(surface, fonts_.address);
  surface.SetTextColor(card_.m_addrStyle.color);
  for (int i = 0; i < kAddrLines; ++i) {
    const std::optional<std::string> line = Shown(card_.m_addrLines[i].view(), first);
    Text(surface, x + card_.m_addrPos.x,
         y + card_.m_addrPos.y - static_cast<std::int64_t>(i) * addrFont.height,
         line ? std::string_view(*line) : std::string_view());
  }

  // Each card's block has the columns of its own QSOs.
  const BlockColumns columns = ColumnsFor(card_, qsos);
  DrawInfoBlock(surface, columns, x, y, first);

  const auto greeting = [&](const TextStyle& style, const FontSpec& font, const CardPos& pos,
                            std::string_view text) {
    surface.SetTextColor(style.color);
    Selected(surface, font);
    if (const auto shown = Shown(text, first)) Text(surface, x + pos.x, y + pos.y, *shown);
  };
  greeting(card_.m_73Style, fonts_.greeting73, card_.m_73Pos, card_.m_73Text.view());
  greeting(card_.m_pseTnxStyle, fonts_.pseTnx, card_.m_pseTnxPos, card_.m_pseTnxText.view());

  surface.SetTextColor(card_.m_extraStyle.color);
  Selected(surface, fonts_.extra);
  for (const ExtraLine& extra : card_.m_extras) {
    if (extra.text.empty()) continue;
    const std::optional<std::string> text = Shown(extra.text.view(), first);
    if (!text) continue;
    Text(surface, x + TextOffset(surface, extra.pos.x, extra.centered != 0, *text), y + extra.pos.y,
         *text);
  }

  for (std::size_t row = 0; row < qsos.size(); ++row) {
    DrawQsoData(surface, columns, qsos[row], static_cast<int>(row), x, y);
  }

  // The bureau's code is drawn over everything, so that a text placed across it can't spoil the
  // scan. It stands for the card's QSOs; a card without QSOs shows where it goes.
  if (card_.m_qrCode != 0) {
    const std::string text = qsos.empty() ? CardTextUtf8(card_, card_.m_call.view())
                                          : BureauQrText(qsos, {card_, resources_.countries});
    DrawQrCode(surface, EncodeQrCode(text), SaturateToInt32(x + card_.m_qrCodePos.x),
               SaturateToInt32(y + card_.m_qrCodePos.y), card_.m_qrCodeSize);
  }
}

void CardRenderer::DrawPictures(Surface& surface, std::int64_t x, std::int64_t y) const {
  for (int i = 0; i < kPictureSlots; ++i) {
    const PictureElement& picture = card_.m_pictures[i];
    if (picture.path.empty()) continue;
    const int left = SaturateToInt32(x + picture.pos.x);
    const int top = SaturateToInt32(y + picture.pos.y);
    const Dib* dib = resources_.pictures[static_cast<std::size_t>(i)];
    if (dib != nullptr && dib->GetSize().first > 0 && dib->HasPixels()) {
      surface.DrawDib(*dib, left, top, picture.size.x, -picture.size.y);
    } else {
      surface.MissingPicture(left, top, SaturateToInt32(x + picture.pos.x + picture.size.x),
                             SaturateToInt32(y + picture.pos.y - picture.size.y));
    }
  }
}

void CardRenderer::DrawInfoBlock(Surface& surface, const BlockColumns& columns, std::int64_t x,
                                 std::int64_t y, const QsoRecord* first) const {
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

  // Captions 1 and 5 wrap between words, as the built-in ones need; the others stay on one line
  // unless the caption breaks its line itself.
  const auto caption = [&](int text, int fromColumn, int toColumn) {
    const std::optional<std::string> shown = Shown(card_.m_blockText[text].view(), first);
    if (!shown) return;
    const bool wraps = text == 0 || text == 4 || shown->find('\n') != std::string::npos;
    DrawTextInBox(surface, font, *shown,
                  Box(bx + columns[fromColumn], by + kCaptionBottom, bx + columns[toColumn],
                      by + kCaptionTop),
                  wraps ? TextFormat::kWordBreak : TextFormat::kSingleLine);
  };
  caption(0, 0, 1);
  caption(1, 1, 2);
  caption(2, 2, 3);
  caption(3, 3, 4);
  if (hasPower) {
    caption(4, 4, 5);
    caption(5, 5, 6);
  } else {
    caption(5, 4, 6);
  }
}

void CardRenderer::DrawQsoData(Surface& surface, const BlockColumns& columns, const QsoRecord& qso,
                               int row, std::int64_t x, std::int64_t y) const {
  const std::int64_t bx = x + card_.m_blockPos.x;
  const std::int64_t by = y + card_.m_blockPos.y - static_cast<std::int64_t>(row) * kBlockRowHeight;
  surface.SetTextColor(qsoStyle_.color);
  Selected(surface, fonts_.qso);
  const CardFieldSource source{card_, resources_.countries};
  const auto value = [&](int column, int fromColumn, int toColumn) {
    const std::string text = CardFieldValue(card_.m_blockFields[column].view(), qso, source);
    const TextBox box =
        Box(bx + columns[fromColumn], by + kValueBottom, bx + columns[toColumn], by + kValueTop);
    DrawFittedText(surface, fonts_.qso, text, box, kSmallestValuePercent);
  };
  value(0, 0, 1);
  value(1, 1, 2);
  value(2, 2, 3);
  value(3, 3, 4);
  if (columns[5] != 0) {
    value(4, 4, 5);
    value(5, 5, 6);
  } else {
    value(5, 4, 6);
  }
}

}  // namespace carteo
