#include "render/card_printing.h"

#include <QFormLayout>
#include <QLabel>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QToolBar>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/text_codec.h"
#include "card/carteo_document.h"
#include "render/card_view.h"
#include "render/page_composer.h"
#include "render/page_export.h"
#include "render/paper.h"
#include "render/printable_area_mark.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
Paper PaperOf(const QPrinter& printer) {
  const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
  return PaperOfSize(mm.width(), mm.height());
}

bool Landscape(const QPrinter& printer) {
  return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

// The print preview draws its pages as pictures, which a printer or a PDF file never does.
bool Previewing(const QPrinter& printer) {
  const QPaintEngine* engine = printer.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}
}  // namespace

void KeepPaperSetting(Profile& profile, const QPrinter& printer) {
  WritePaperSetting(profile, PaperOf(printer));
}

void UsePaperSetting(Profile& profile, QPrinter& printer) {
  if (HasPaperSetting(profile)) printer.setPageSize(PageSizeOf(ReadPaperSetting(profile)));
}

void ShowPaperSetting(CardView& view, Profile& profile, const QPrinter& printer) {
  view.setPaper(ReadPaperSetting(profile), Landscape(printer));
}

PrintOffset PrinterOffset(Profile& profile, const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return {};
  return ReadPrintOffset(profile);
}

int OnPreparePrinting(CardView& view, MessageSink& messages) {
  return OnPreparePrinting(view.document()->doc().card, view.app().qsos, messages);
}

bool PrintPages(CardView& view, QPrinter& printer, int from, int to, int start) {
  const CardDocument& doc = view.document()->doc();
  const AppState& app = view.app();
  const PrintOffset offset = PrinterOffset(view.app().settings.profile(), printer);
  const bool preview = Previewing(printer);
  const Paper paper = PaperOf(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  bool ok = true;
  for (int page = from; page <= to && ok; ++page) {
    if (page > from) ok = printer.newPage();
    if (!ok) break;
    {
      // The origin is the top-left corner of the printable area.
      QPainterSurface surface(painter, printer.resolution(), view.paintCache());
      DrawPage(surface, doc.card, ResourcesOf(doc), app.qsos, app.qsoStyle, page, start, offset);
    }
    if (preview) {
      const std::vector<int> past =
          PlacesPastPrintableArea(doc.card, app.qsos, page, start, paper, Landscape(printer));
      MarkPastPrintableArea(painter, printer.resolution(), doc.card, past, offset);
    }
  }
  return painter.end() && ok;
}

namespace {
QsoSpan Printed(const CardView& view, int from, int to, int start = 1) {
  return PrintedQsos(view.document()->doc().card, view.app().qsos, from, to, start);
}

const CardTemplate& CardOf(const CardView& view) {
  return view.document()->doc().card;
}

// The card place of the first page to start at, 1 to `places`.
QSpinBox* StartPlaceBox(int places, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QStringLiteral("startPlace"));
  box->setRange(1, places);
  box->setValue(1);
  box->setToolTip(QStringLiteral(
      "On a sheet whose first cards were used before, the places before this one stay blank"));
  return box;
}

// The print dialog's Options tab with the start place.
QWidget* StartPlaceTab(int places, QSpinBox*& box) {
  auto* tab = new QWidget;
  tab->setWindowTitle(QStringLiteral("Card Place"));
  auto* form = new QFormLayout(tab);
  box = StartPlaceBox(places, tab);
  form->addRow(QStringLiteral("Start at card place"), box);
  return tab;
}
}  // namespace

std::optional<QsoSpan> OnFilePrint(QWidget* parent, CardView& view, QPrinter& printer,
                                   MessageSink& messages) {
  OnPreparePrinting(view, messages);
  const CardTemplate& card = CardOf(view);
  const int places = CardsPerPage(card);
  QPrintDialog dialog(&printer, parent);
  // The page range may reach the pages of the latest start place; it is cut to the pages of the
  // place chosen.
  const int most = PageCount(card, view.app().qsos, places);
  dialog.setMinMax(1, most);
  dialog.setFromTo(1, most);
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintShowPageSize);
  QSpinBox* startBox = nullptr;
  dialog.setOptionTabs({StartPlaceTab(places, startBox)});
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int start = startBox->value();
  const int pages = PageCount(card, view.app().qsos, start);
  int from = 1, to = pages;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = qBound(1, printer.fromPage(), pages);
    to = qBound(from, printer.toPage(), pages);
  }
  if (!PrintPages(view, printer, from, to, start)) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, from, to, start);
}

std::optional<QsoSpan> OnFilePrintDirect(CardView& view, const QString& printerName,
                                         MessageSink& messages, int start) {
  if (const std::string bad = StartPlaceError(CardOf(view), start); !bad.empty()) {
    messages.Show("Cannot print: " + bad + ".");
    return std::nullopt;
  }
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
  const int pages = OnPreparePrinting(CardOf(view), view.app().qsos, messages, start);
  if (!PrintPages(view, printer, 1, pages, start)) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, 1, pages, start);
}

std::optional<QsoSpan> OnFileExportPdf(CardView& view, const QString& path, MessageSink& messages) {
  QString error;
  // The paper chosen in Print Setup, Letter until one was chosen.
  const Paper paper = ReadPaperSetting(view.app().settings.profile());
  const int pages = ExportPdf(view.document()->doc(), view.app().qsos, view.app().qsoStyle,
                              messages, paper, path, &error);
  if (pages == 0) {
    messages.Show(ToCp1252(error));
    return std::nullopt;
  }
  return Printed(view, 1, pages);
}

std::optional<QsoSpan> OnFilePrintPreview(QWidget* parent, CardView& view, QPrinter& printer,
                                          MessageSink& messages) {
  OnPreparePrinting(view, messages);
  const CardTemplate& card = CardOf(view);
  QPrintPreviewDialog preview(&printer, parent);
  // The card place of the first page, beside the preview's own tools: the preview shows the pages
  // that printing from it gives.
  QSpinBox* startBox = StartPlaceBox(CardsPerPage(card), &preview);
  auto* startLabel = new QLabel(QStringLiteral(" Start at card place "), &preview);
  if (auto* tools = preview.findChild<QToolBar*>()) {
    tools->addSeparator();
    tools->addWidget(startLabel);
    tools->addWidget(startBox);
  }
  if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
    QObject::connect(startBox, &QSpinBox::valueChanged, pages, &QPrintPreviewWidget::updatePreview);
  }
  bool printed = false;
  int start = 1;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&view, &printed, &start, startBox](QPrinter* target) {
                     start = startBox->value();
                     const int pages = PageCount(CardOf(view), view.app().qsos, start);
                     printed = PrintPages(view, *target, 1, pages, start);
                   });
  // The preview ends accepted when the user printed from it; its last paint went to the printer.
  if (preview.exec() != QDialog::Accepted) return std::nullopt;
  if (!printed) {
    messages.Show("Unable to print the document.");
    return std::nullopt;
  }
  return Printed(view, 1, PageCount(card, view.app().qsos, start), start);
}

}  // namespace carteo
