#include "render/label_printing.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/label_args.h"
#include "render/label_options_dialog.h"
#include "render/page_export.h"
#include "render/paint_cache.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
constexpr int kPdfDotsPerInch = 1200;

// Sets the device's paper to the layout's page, without margins, and draws every label page on
// it at `dotsPerInch`; false when the device could not be painted on or take a new page.
bool PaintLabelPages(QPagedPaintDevice& device, qreal dotsPerInch, const CardDocument& doc,
                     const QsoList& qsos, const TextStyle& qsoStyle, const LabelLayout& layout) {
  const CardTemplate& card = doc.card;
  const LabelSize size = LabelPageSize(card, layout);
  // A roll's page is one label, wider than high.
  const QPageSize pageSize(QSizeF(size.width / 100.0, size.height / 100.0), QPageSize::Millimeter,
                           QString(), QPageSize::ExactMatch);
  const QPageLayout pageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  device.setPageLayout(pageLayout);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintCache cache;
  const int pages = LabelPageCount(card, qsos, layout);
  bool ok = true;
  for (int page = 1; page <= pages && ok; ++page) {
    if (page > 1) ok = device.newPage();
    if (!ok) break;
    QPainterSurface surface(painter, dotsPerInch, cache);
    DrawLabelPage(surface, card, qsos, qsoStyle, layout, page, doc.countries);
  }
  return painter.end() && ok;
}

// The labels of `qsos` in `layout`, page by page, in a print preview (from which they may also be
// printed).
void PreviewLabels(QWidget* parent, const CardDocument& doc, const QsoList& qsos,
                   const TextStyle& qsoStyle, const LabelLayout& layout) {
  // A printer of the preview's own, so that the cards' printer keeps its paper; the labels are
  // placed from the paper's corner.
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QStringLiteral("Print Labels Preview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
    PaintLabelPages(*target, target->resolution(), doc, qsos, qsoStyle, layout);
  });
  preview.exec();
}
}  // namespace

int ExportLabelsPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                    const LabelLayout& layout, const QString& path, QString* error) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Carteo"));
    writer.setResolution(kPdfDotsPerInch);
    if (!PaintLabelPages(writer, kPdfDotsPerInch, doc, qsos, qsoStyle, layout)) {
      if (error) *error = WriteError(path, "the labels could not be drawn");
      return 0;
    }
  }
  if (!WriteExport(path, BytesOf(bytes), error)) return 0;
  return LabelPageCount(doc.card, qsos, layout);
}

bool OnFilePrintLabels(QWidget* parent, const CardDocument& doc, const QsoList& qsos,
                       const TextStyle& qsoStyle, QPrinter& printer, MessageSink& messages) {
  const CardTemplate& card = doc.card;
  if (LabelCount(card, qsos) == 0) {
    messages.Show(kNoLabels);
    return false;
  }
  LabelOptionsDialog options(card, parent);
  QObject::connect(&options, &LabelOptionsDialog::previewRequested, &options,
                   [&] { PreviewLabels(&options, doc, qsos, qsoStyle, options.layout()); });
  if (options.exec() != QDialog::Accepted) return false;
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The labels are placed from the paper's corner, not from the printable area's; the cards
  // printed next get the paper and margins they had.
  const QPageLayout cardPaper = printer.pageLayout();
  const bool fullPage = printer.fullPage();
  printer.setFullPage(true);
  const bool printed =
      PaintLabelPages(printer, printer.resolution(), doc, qsos, qsoStyle, options.layout());
  printer.setFullPage(fullPage);
  printer.setPageLayout(cardPaper);
  if (!printed) messages.Show("The labels could not be printed.");
  return printed;
}

}  // namespace carteo
