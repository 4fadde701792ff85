#include "render/card_printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/app_state.h"
#include "app/text_codec.h"
#include "card/carteo_document.h"
#include "render/card_view.h"
#include "render/page_composer.h"
#include "render/qpainter_surface.h"

namespace carteo {

int OnPreparePrinting(CardView& view, MessageSink& messages) {
  return OnPreparePrinting(view.document()->doc().card, view.app().qsos, messages);
}

bool PrintPages(CardView& view, QPrinter& printer, int from, int to) {
  const CardDocument& doc = view.document()->doc();
  const AppState& app = view.app();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  bool ok = true;
  for (int page = from; page <= to && ok; ++page) {
    if (page > from) ok = printer.newPage();
    if (!ok) break;
    // The origin is the top-left corner of the printable area.
    QPainterSurface surface(painter, printer.resolution(), view.paintCache());
    DrawPage(surface, doc.card, doc.LoadedWallpaper(), app.qsos, app.qsoStyle, page);
  }
  return painter.end() && ok;
}

void OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer, MessageSink& messages) {
  const int pages = OnPreparePrinting(view, messages);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pages);
  dialog.setFromTo(1, pages);
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return;
  int from = 1, to = pages;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = qBound(1, printer.fromPage(), pages);
    to = qBound(from, printer.toPage(), pages);
  }
  if (!PrintPages(view, printer, from, to)) messages.Show("Unable to print the document.");
}

bool OnFilePrintDirect(CardView& view, const QString& printerName, MessageSink& messages) {
  QPrinter printer(QPrinter::HighResolution);
  if (!printerName.isEmpty()) {
    if (!QPrinterInfo::availablePrinterNames().contains(printerName)) {
      messages.Show(ToCp1252(QStringLiteral("There is no printer named %1.").arg(printerName)));
      return false;
    }
    printer.setPrinterName(printerName);
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    messages.Show("There is no default printer to print on.");
    return false;
  }
  const int pages = OnPreparePrinting(view, messages);
  if (!PrintPages(view, printer, 1, pages)) {
    messages.Show("Unable to print the document.");
    return false;
  }
  return true;
}

void OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer, MessageSink& messages) {
  const int pages = OnPreparePrinting(view, messages);
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&view, pages](QPrinter* target) { PrintPages(view, *target, 1, pages); });
  preview.exec();
}

}  // namespace carteo
