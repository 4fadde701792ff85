#pragma once
// Printing and print preview of a document through its card view: the page count and the label
// warning before any dialog, then every page (or the chosen range) composed as the screen composes
// page 1.

#include <QString>
#include <optional>

#include "base/message_sink.h"
#include "model/qso_list.h"

class QPrinter;
class QWidget;

namespace carteo {

class CardView;

// The number of pages, after the label warning when it is due.
int OnPreparePrinting(CardView& view, MessageSink& messages);
// Composes pages `from` to `to` on `printer`; false when printing could not start.
bool PrintPages(CardView& view, QPrinter& printer, int from, int to);

// Each command returns the QSOs it put on paper when it printed without error, and nothing when
// the user cancelled or printing failed (which is told to the user).

// File > Print: the print dialog (which may also print to a PDF file) with the page range.
std::optional<QsoSpan> OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer,
                                   MessageSink& messages);
// Printing without a dialog, on the printer named (the default printer when empty), on that
// printer's own default paper as the print dialog would choose it.
std::optional<QsoSpan> OnFilePrintDirect(CardView& view, const QString& printerName,
                                         MessageSink& messages);
// File > Export as PDF: every page, as printing composes them, to the PDF file `path`.
std::optional<QsoSpan> OnFileExportPdf(CardView& view, const QString& path, MessageSink& messages);
// File > Print Preview: every page, from which the user may print them all.
std::optional<QsoSpan> OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer,
                                          MessageSink& messages);

}  // namespace carteo
