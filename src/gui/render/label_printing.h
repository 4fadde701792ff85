#pragma once
// QSO labels on paper: the label pages that the core composes, drawn on a PDF writer or a printer
// whose paper is set to the roll's label or the sheet's paper.

#include <QString>

#include "base/message_sink.h"
#include "formats/card_document.h"
#include "model/qso_list.h"
#include "render/label_composer.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace carteo {

// Sets the device's paper to the layout's page, without margins, and draws every label page on
// it at `dotsPerInch`; false when the device could not be painted on or take a new page.
bool PaintLabelPages(QPagedPaintDevice& device, qreal dotsPerInch, const CardTemplate& card,
                     const QsoList& qsos, const TextStyle& qsoStyle, const LabelLayout& layout);

// The labels of `qsos` as one PDF: the number of pages written, or 0 with `error` set when the
// file could not be written (it is then not left behind half written).
int ExportLabelsPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                    const LabelLayout& layout, const QString& path, QString* error);

// The labels of `qsos` in `layout`, page by page, in a print preview (from which they may also be
// printed).
void PreviewLabels(QWidget* parent, const CardTemplate& card, const QsoList& qsos,
                   const TextStyle& qsoStyle, const LabelLayout& layout);

// File > Print Labels: the label options (whose Preview... shows the labels), then the print
// dialog, then the labels of the QSO list on the printer. Says so and prints nothing when the list
// is empty; false when nothing was printed.
bool OnFilePrintLabels(QWidget* parent, const CardTemplate& card, const QsoList& qsos,
                       const TextStyle& qsoStyle, QPrinter& printer, MessageSink& messages);

}  // namespace carteo
