#pragma once
// The mark the print preview puts on a card place that runs past the paper's printable area:
// the printer may leave part of that card unprinted, which the user sees before printing.

#include <QColor>
#include <QtGlobal>
#include <span>

#include "model/card_template.h"
#include "render/paper.h"

class QPainter;

namespace carteo {

inline const QColor kPrintableAreaMarkColour{255, 0, 0};

// Outlines each card place of `places` (counted from 0, moved by `offset` as the cards are) in red
// and writes a short note inside the top edge of its part on the page, on the page that `painter`
// shows with the page's origin at its own, at `dotsPerInch`. For the preview only: printed pages
// and files never carry it.
void MarkPastPrintableArea(QPainter& painter, qreal dotsPerInch, const CardTemplate& card,
                           std::span<const int> places, PrintOffset offset);

}  // namespace carteo
