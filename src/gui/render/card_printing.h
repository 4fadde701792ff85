#pragma once
// Printing and print preview of a document through its card view: the page count and the label
// warning before any dialog, then every page (or the chosen range) composed as the screen composes
// page 1.

#include <QString>

#include "base/message_sink.h"

class QPrinter;
class QWidget;

namespace carteo {

class CardView;

// The number of pages, after the label warning when it is due.
int OnPreparePrinting(CardView& view, MessageSink& messages);
// Composes pages `from` to `to` on `printer`; false when printing could not start.
bool PrintPages(CardView& view, QPrinter& printer, int from, int to);

// File > Print: the print dialog (which may also print to a PDF file) with the page range.
void OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer, MessageSink& messages);
// Printing without a dialog, on the printer named (the default printer when empty); false, told
// to the user, when there is no such printer or printing fails.
bool OnFilePrintDirect(CardView& view, const QString& printerName, MessageSink& messages);
// File > Print Preview: every page, from which the user may print.
void OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer, MessageSink& messages);

}  // namespace carteo
