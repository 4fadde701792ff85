#pragma once
// The elements of a card that run past its edge, measured with the fonts that the screen, the
// printer and the files draw with, and the marks that show them in the card view.

#include <QtGlobal>
#include <span>
#include <vector>

#include "render/card_overflow.h"

class QPainter;

namespace carteo {

std::vector<ElementOverflow> MeasurePastEdge(const CardTemplate& card);

// Outlines each element of `past` in red, dashed, on the first `cards` cards of the page that
// `painter` shows with the page's top-left corner at its origin, at `dotsPerInch`. For the screen
// only: printing and the files never show these marks.
void MarkPastEdge(QPainter& painter, qreal dotsPerInch, const CardTemplate& card,
                  std::span<const ElementOverflow> past, int cards);

}  // namespace carteo
