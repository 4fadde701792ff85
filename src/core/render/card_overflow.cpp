#include "render/card_overflow.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/saturate.h"
#include "render/card_renderer.h"

namespace carteo {

namespace {

// Collects the extent of everything drawn on it, measuring texts on another surface.
class BoundsSurface : public Surface {
 public:
  explicit BoundsSurface(Surface& measure) : measure_(measure) {}

  // Fills add nothing: the card's background is the card itself, and the block's background lies
  // within its ruling.
  void FillRect(int, int, int, int, Colour) override {}
  void Line(int x1, int y1, int x2, int y2, const Pen&) override {
    Add(x1, y1);
    Add(x2, y2);
  }
  void RoundRect(int left, int top, int right, int bottom, int, int, const Pen&) override {
    Add(left, top);
    Add(right, bottom);
  }
  void SetFont(const FontSpec& font) override {
    font_ = font;
    measure_.SetFont(font);
  }
  void SetTextColor(Colour) override {}
  // Blanks at either end of a text show nothing, so only what lies between them counts.
  void TextOut(int x, int y, std::string_view text) override {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::int64_t left = static_cast<std::int64_t>(x) + TextWidth(text.substr(0, first));
    const std::int64_t right = static_cast<std::int64_t>(x) + TextWidth(text.substr(0, end));
    Add(left, y);
    Add(right, static_cast<std::int64_t>(y) - CellHeight(font_));
  }
  int TextWidth(std::string_view text) override { return measure_.TextWidth(text); }
  void DrawDib(const Dib&, int, int, int, int) override {}

  const std::optional<TextBox>& bounds() const { return bounds_; }

 private:
  void Add(std::int64_t x64, std::int64_t y64) {
    const int x = SaturateToInt32(x64), y = SaturateToInt32(y64);
    if (!bounds_) {
      bounds_ = TextBox{x, y, x, y};
      return;
    }
    bounds_->left = std::min(bounds_->left, x);
    bounds_->right = std::max(bounds_->right, x);
    bounds_->bottom = std::min(bounds_->bottom, y);
    bounds_->top = std::max(bounds_->top, y);
  }

  Surface& measure_;
  FontSpec font_;
  std::optional<TextBox> bounds_;
};

// The card with no element on it, and no outline: each element is then drawn on it alone.
CardTemplate BareCard(const CardTemplate& card) {
  CardTemplate bare = card;
  bare.m_cardOutline = 0;
  bare.m_call = "";
  for (auto& line : bare.m_addrLines) line = "";
  bare.m_blockDisabled = 1;
  bare.m_73Text = "";
  bare.m_pseTnxText = "";
  for (ExtraLine& extra : bare.m_extras) extra.text = "";
  return bare;
}

bool PastEdge(const TextBox& box) {
  return box.left < 0 || box.bottom < 0 || box.right > kCardWidth || box.top > kCardHeight;
}

}  // namespace

std::string ElementName(const CardElement& element) {
  switch (element.kind) {
    case CardElement::kCall:
      return "the call sign";
    case CardElement::kAddressLine:
      return "address line " + std::to_string(element.line);
    case CardElement::kInfoBlock:
      return "the info block";
    case CardElement::kGreeting:
      return "the greeting text";
    case CardElement::kPseQsl:
      return "the Pse QSL text";
    case CardElement::kExtraLine:
      return "extra line " + std::to_string(element.line);
  }
  return {};
}

std::vector<ElementOverflow> ElementsPastEdge(const CardTemplate& card, Surface& measure) {
  const CardTemplate bare = BareCard(card);
  std::vector<ElementOverflow> past;
  // Draws `bare` with one element put back by `restore`, the way the renderer draws every card.
  const auto check = [&](CardElement element, auto restore) {
    CardTemplate one = bare;
    restore(one);
    BoundsSurface bounds(measure);
    CardRenderer(one, {}, kDefaultQsoStyle).DrawCard(bounds, 0, 0, {});
    if (bounds.bounds() && PastEdge(*bounds.bounds())) past.push_back({element, *bounds.bounds()});
  };
  check({CardElement::kCall}, [&](CardTemplate& one) { one.m_call = card.m_call; });
  for (int i = 0; i < kAddrLines; ++i) {
    check({CardElement::kAddressLine, i + 1},
          [&](CardTemplate& one) { one.m_addrLines[i] = card.m_addrLines[i]; });
  }
  check({CardElement::kInfoBlock},
        [&](CardTemplate& one) { one.m_blockDisabled = card.m_blockDisabled; });
  check({CardElement::kGreeting}, [&](CardTemplate& one) { one.m_73Text = card.m_73Text; });
  check({CardElement::kPseQsl}, [&](CardTemplate& one) { one.m_pseTnxText = card.m_pseTnxText; });
  for (int i = 0; i < kExtraLines; ++i) {
    check({CardElement::kExtraLine, i + 1},
          [&](CardTemplate& one) { one.m_extras[i].text = card.m_extras[i].text; });
  }
  return past;
}

std::vector<CardElement> NewlyPastEdge(std::span<const ElementOverflow> before,
                                       std::span<const ElementOverflow> after) {
  std::vector<CardElement> added;
  for (const ElementOverflow& now : after) {
    const bool already = std::any_of(before.begin(), before.end(), [&](const ElementOverflow& b) {
      return b.element == now.element;
    });
    if (!already) added.push_back(now.element);
  }
  return added;
}

std::string PastEdgeWarning(std::span<const CardElement> elements) {
  if (elements.empty()) return {};
  std::string names;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) names += i + 1 == elements.size() ? " and " : ", ";
    names += ElementName(elements[i]);
  }
  names[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(names[0])));
  return names + (elements.size() == 1 ? " runs" : " run") +
         " past the card's edge and will be cut off the printed card.";
}

}  // namespace carteo
