#pragma once
// Printing and print preview of a document through its card view: the page count and the label
// warning before any dialog, then every page (or the chosen range) composed as the screen composes
// page 1.

#include <QString>
#include <optional>

#include "base/message_sink.h"
#include "base/profile.h"
#include "model/qso_list.h"
#include "render/paper.h"

class QPrinter;
class QWidget;

namespace carteo {

class CardView;

// File > Print Setup keeps the printer's paper in the profile; the next start gives the printer
// that paper again (nothing is changed while the profile has none).
void KeepPaperSetting(Profile& profile, const QPrinter& printer);
void UsePaperSetting(Profile& profile, QPrinter& printer);
// The card view shows a page of the paper chosen in Print Setup (Letter until one is chosen, as in
// an exported file), upright or on its side as `printer` has it.
void ShowPaperSetting(CardView& view, Profile& profile, const QPrinter& printer);
// The offset of Print Setup on a printer; none when the printer writes a file, whose origin is the
// paper's corner.
PrintOffset PrinterOffset(Profile& profile, const QPrinter& printer);

// The number of pages, after the label warning when it is due.
int OnPreparePrinting(CardView& view, MessageSink& messages);
// Composes pages `from` to `to` on `printer`, the first page's cards from card place `start` on,
// and in the print preview marks the cards past the paper's printable area; false when printing
// could not start.
bool PrintPages(CardView& view, QPrinter& printer, int from, int to, int start = 1);

// Each command returns the QSOs it put on paper when it printed without error, and nothing when
// the user cancelled or printing failed (which is told to the user).

// File > Print: the print dialog (which may also print to a PDF file) with the page range and, on
// its Options tab, the card place of the first page to start at.
std::optional<QsoSpan> OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer,
                                   MessageSink& messages);
// Printing without a dialog, on the printer named (the default printer when empty), on that
// printer's own default paper as the print dialog would choose it, from card place `start` of the
// first page on (a card place the page does not have is told, and nothing printed).
std::optional<QsoSpan> OnFilePrintDirect(CardView& view, const QString& printerName,
                                         MessageSink& messages, int start = 1);
// File > Export as PDF: every page, as printing composes them, to the PDF file `path`, on the
// paper chosen in Print Setup.
std::optional<QsoSpan> OnFileExportPdf(CardView& view, const QString& path, MessageSink& messages);
// File > Print Preview: every page from the card place chosen in its tool bar on, each card place
// that runs past the paper's printable area marked (on the screen only); the user may print them
// all from there.
std::optional<QsoSpan> OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer,
                                          MessageSink& messages);

}  // namespace carteo
