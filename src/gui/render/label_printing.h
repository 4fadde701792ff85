#pragma once
// QSO labels on paper: the label pages that the core composes, drawn on a PDF writer or a printer
// whose paper is set to the roll's label or the sheet's paper.

#include <QString>

#include "base/message_sink.h"
#include "formats/card_document.h"
#include "model/qso_list.h"
#include "render/label_composer.h"

class QPrinter;
class QWidget;

namespace carteo {

// The labels of `qsos` as one PDF: the number of pages written, or 0 with `error` set when the
// file could not be written (it is then not left behind half written).
int ExportLabelsPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                    const LabelLayout& layout, const QString& path, QString* error);

// File > Print Labels: the label options (whose Preview... shows the labels), then the print
// dialog, then the labels of the QSO list on the printer. Says so and prints nothing when the list
// is empty; false when nothing was printed.
bool OnFilePrintLabels(QWidget* parent, const CardDocument& doc, const QsoList& qsos,
                       const TextStyle& qsoStyle, QPrinter& printer, MessageSink& messages);

}  // namespace carteo
