#pragma once
// The elements of a card whose drawing runs past the card's edge: a long address line, a large
// call sign, a greeting, an extra line or the info block placed too near the edge. The renderer
// draws them where they fall (nothing is clipped), so the part beyond the 550 x 350 card lands
// beside it and is cut off the printed card; the user is warned instead.

#include <span>
#include <string>
#include <vector>

#include "model/card_template.h"
#include "render/surface.h"
#include "render/text_layout.h"

namespace carteo {

struct CardElement {
  enum Kind { kCall, kAddressLine, kInfoBlock, kGreeting, kPseQsl, kExtraLine };
  Kind kind = kCall;
  int line = 0;  // 1 to 4 for an address line, 1 to 6 for an extra line, else 0
  friend bool operator==(const CardElement&, const CardElement&) = default;
};

// How a message names the element: "the call sign", "address line 2", "extra line 5".
std::string ElementName(const CardElement& element);

struct ElementOverflow {
  CardElement element;
  // All that the element draws, relative to the card's origin (its lower-left corner).
  TextBox bounds;
};

// The elements of `card` that run past the card, in drawing order, each with its extent. Texts
// are measured on `measure` (only its SetFont and TextWidth are used), which should be the kind of
// surface the card is drawn on. An element is measured as the renderer draws it on a card without
// a QSO, the info block with its captions.
std::vector<ElementOverflow> ElementsPastEdge(const CardTemplate& card, Surface& measure);

// The elements that run past the edge in `after` and did not in `before`: those an edit put there.
std::vector<CardElement> NewlyPastEdge(std::span<const ElementOverflow> before,
                                       std::span<const ElementOverflow> after);

// The warning that names `elements`, such as "The call sign runs past the card's edge and will be
// cut off the printed card."; empty for none.
std::string PastEdgeWarning(std::span<const CardElement> elements);

}  // namespace carteo
