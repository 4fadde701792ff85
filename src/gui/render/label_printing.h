#pragma once
// QSO labels on paper: the label pages that the core composes, drawn on a PDF writer or a printer
// whose paper is set to the roll's label or the sheet's paper.

#include <QString>

#include "formats/card_document.h"
#include "model/qso_list.h"
#include "render/label_composer.h"

class QPagedPaintDevice;

namespace carteo {

// Sets the device's paper to the layout's page, without margins, and draws every label page on
// it at `dotsPerInch`; false when the device could not be painted on or take a new page.
bool PaintLabelPages(QPagedPaintDevice& device, qreal dotsPerInch, const CardTemplate& card,
                     const QsoList& qsos, const TextStyle& qsoStyle, const LabelLayout& layout);

// The labels of `qsos` as one PDF: the number of pages written, or 0 with `error` set when the
// file could not be written (it is then not left behind half written).
int ExportLabelsPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                    const LabelLayout& layout, const QString& path, QString* error);

}  // namespace carteo
