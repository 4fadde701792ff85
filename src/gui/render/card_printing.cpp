#include "render/card_printing.h"

#include <QPageSize>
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
#include "render/page_export.h"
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

namespace {
QsoSpan Printed(const CardView& view, int from, int to) {
  return PrintedQsos(view.document()->doc().card, view.app().qsos, from, to);
}
}  // namespace

std::optional<QsoSpan> OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer,
                                   MessageSink& messages) {
  const int pages = OnPreparePrinting(view, messages);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pages);
  dialog.setFromTo(1, pages);
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  int from = 1, to = pages;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = qBound(1, printer.fromPage(), pages);
    to = qBound(from, printer.toPage(), pages);
  }
  if (!PrintPages(view, printer, from, to)) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, from, to);
}

std::optional<QsoSpan> OnFilePrintDirect(CardView& view, const QString& printerName,
                                         MessageSink& messages) {
  const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                  : QPrinterInfo::printerInfo(printerName);
  if (info.isNull()) {
    messages.Show(printerName.isEmpty()
                      ? std::string("There is no default printer to print on.")
                      : ToCp1252(QStringLiteral("There is no printer named %1.").arg(printerName)));
    return std::nullopt;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  // A printer keeps the paper it was made with unless told otherwise; its own default paper is
  // what the print dialog would offer.
  if (const QPageSize paper = info.defaultPageSize(); paper.isValid()) printer.setPageSize(paper);
  const int pages = OnPreparePrinting(view, messages);
  if (!PrintPages(view, printer, 1, pages)) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, 1, pages);
}

std::optional<QsoSpan> OnFileExportPdf(CardView& view, const QString& path, MessageSink& messages) {
  QString error;
  const int pages = ExportPdf(view.document()->doc(), view.app().qsos, view.app().qsoStyle,
                              messages, path, &error);
  if (pages == 0) {
    messages.Show(ToCp1252(error));
    return std::nullopt;
  }
  return Printed(view, 1, pages);
}

std::optional<QsoSpan> OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer,
                                          MessageSink& messages) {
  const int pages = OnPreparePrinting(view, messages);
  QPrintPreviewDialog preview(&printer, parent);
  bool printed = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&view, &printed, pages](QPrinter* target) {
                     printed = PrintPages(view, *target, 1, pages);
                   });
  // The preview ends accepted when the user printed from it; its last paint went to the printer.
  if (preview.exec() != QDialog::Accepted) return std::nullopt;
  if (!printed) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, 1, pages);
}

}  // namespace carteo
