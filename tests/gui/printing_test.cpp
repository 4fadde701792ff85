// Printing and print preview through the card view: the page count, the label warning, a page
// range to PDF, File > Export as PDF, the question that offers to take the printed QSOs off the
// list, the preview's start place and its mark on cards past the printable area, and the labels'
// preview.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "card/carteo_document.h"
#include "formats/qso_cache.h"
#include "render/card_printing.h"
#include "render/card_view.h"
#include "render/label_options_dialog.h"
#include "support/gui_test_support.h"
#include "support/numbered.h"

using namespace carteo;

// Lets PrintedQsos serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(carteo::PrintedQsos)

namespace {
// The number of pages a PDF file holds.
int PdfPageCount(const QString& path) {
  QFile file(path);
  // -1 for a file that cannot be opened never equals an expected page count, so the comparison
  // fails instead of passing by chance.
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  // Each page object's type name is counted with the character that follows it, so the page-tree
  // node "/Type /Pages" is never counted, since 's' is none of the five followers.
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                          pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}
}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test, so each starts with a fresh profile, app state, empty message record
  // and new scripted prompts.
  void init() {
    profile_ = std::make_unique<QSettingsProfile>();
    app_ = std::make_unique<AppState>(*profile_);
    messages_.texts.clear();
    prompts_ = test::ScriptedPrompts();
    // The cache file is removed before the frame is built, so no test starts with the cache file
    // an earlier test wrote.
    QFile::remove(QString::fromLatin1(kCacheFileName));
    frame_ = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_);
    frame_->show();
    // The new document's card settings are what the tests change through doc_.
    doc_ = frame_->OnFileNew();
    QVERIFY(doc_ != nullptr);
  }

  void cleanup() {
    // The frame is destroyed first because it was built holding references to app_ and profile_.
    frame_.reset();
    app_.reset();
    profile_.reset();
  }

  void previewComposesEveryPage_data() {
    QTest::addColumn<int>("qsos");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("warned");
    // Pages follow from the QSOs and cards a page: 5 QSOs at 2 a page make 3 pages, 8 at 4 make 2,
    // and 3 at 1 make 3.
    QTest::newRow("5 QSOs, 2 cards") << 5 << 2 << 0 << 3 << false;
    QTest::newRow("8 QSOs, 4 cards") << 8 << 4 << 0 << 2 << false;
    QTest::newRow("3 QSOs, 1 card") << 3 << 1 << 0 << 3 << false;
    // An empty list still previews one page.
    QTest::newRow("no QSOs") << 0 << 2 << 0 << 1 << false;
    // With a label in place of the block, every row gives one page; the warning comes only when
    // there are QSOs it would leave out.
    QTest::newRow("label with QSOs") << 12 << 2 << 1 << 1 << true;
    QTest::newRow("label without QSOs") << 0 << 2 << 1 << 1 << false;
  }

  void previewComposesEveryPage() {
    QFETCH(int, qsos);
    QFETCH(int, cards);
    QFETCH(int, label);
    QFETCH(int, pages);
    QFETCH(bool, warned);
    for (int i = 0; i < qsos; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    doc_->doc().card.m_numCards = cards;
    doc_->doc().card.m_blockLabel = label;

    int previewed = -1;
    // The preview is modal: it is looked at and closed from the event loop it runs.
    QTimer::singleShot(0, this, [&previewed] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* widget = dialog->findChild<QPrintPreviewWidget*>();
      if (widget != nullptr) previewed = widget->pageCount();
      // Rejecting closes the preview, which lets the trigger return.
      dialog->reject();
    });
    frame_->action(cmd::kFilePrintPreview)->trigger();
    QCOMPARE(previewed, pages);
    QCOMPARE(messages_.texts.size(), std::size_t{warned ? 1u : 0u});
    if (warned) {
      QCOMPARE(messages_.texts[0], "WARNING - Label selected, QSO info will not be printed");
    }
  }

  void aPageRangePrintsToPdf() {
    for (int i = 0; i < 5; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    CardView& view = *frame_->activeView();
    // 5 QSOs make 3 pages here; PrintPages then prints only pages 2 to 3, so the PDF holds 2.
    QCOMPARE(OnPreparePrinting(view, messages_), 3);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir::currentPath() + QStringLiteral("/pages.pdf");
    printer.setOutputFileName(path);
    QVERIFY(PrintPages(view, printer, 2, 3));
    QCOMPARE(PdfPageCount(path), 2);
  }

  void thePrintDialogPrintsToAPdfFile() {
    for (int i = 0; i < 3; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    const QString path = QDir::currentPath() + QStringLiteral("/dialog.pdf");
    QStringList printers;
    // 0 for both ends of the range prints every page.
    PrintThroughTheDialog(path, 0, 0, &printers);
    // AnswerPrintDialog chooses the last printer offered, so the last must be the PDF one; the
    // list offered goes into the failure message.
    QVERIFY2(!printers.isEmpty() && printers.last().contains(QStringLiteral("PDF")),
             qPrintable(printers.join(',')));
    QCOMPARE(PdfPageCount(path), 2);
    // Then the question, answered No: the list stays.
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove the 3 printed QSOs from the list?")});
    QCOMPARE(app_->qsos.Count(), 3);
    // The cache still holds all 3 QSOs: the expected size is 4 + 3 × 120 = 364 bytes.
    QCOMPARE(QFileInfo(QString::fromLatin1(kCacheFileName)).size(), 4 + 3 * 120);
  }

  void yesTakesThePrintedPagesQsosOffTheList_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pages");
    // 0 to 0 prints every page, so all 5 QSOs are in question and none is left.
    QTest::newRow("every page") << 0 << 0 << "Remove the 5 printed QSOs from the list?"
                                << QStringList{} << 1 << 3;
    // From place 1 the pages are Q1, Q2 | Q3, Q4 | Q5, so page 2 takes Q3 and Q4 off and leaves
    // Q1, Q2, Q5.
    QTest::newRow("page 2") << 2 << 2 << "Remove the 2 printed QSOs from the list?"
                            << QStringList{"Q1", "Q2", "Q5"} << 1 << 1;
    // Pages 2 to 3 take Q3, Q4 and Q5, leaving Q1 and Q2, on 2 pages of PDF.
    QTest::newRow("pages 2 to 3") << 2 << 3 << "Remove the 3 printed QSOs from the list?"
                                  << QStringList{"Q1", "Q2"} << 1 << 2;
    // From card place 2: Q1 | Q2, Q3 | Q4, Q5.
    QTest::newRow("from place 2, every page")
        << 0 << 0 << "Remove the 5 printed QSOs from the list?" << QStringList{} << 2 << 3;
    // From place 2, page 2 holds Q2 and Q3, so Q1, Q4 and Q5 stay.
    QTest::newRow("from place 2, page 2") << 2 << 2 << "Remove the 2 printed QSOs from the list?"
                                          << QStringList{"Q1", "Q4", "Q5"} << 2 << 1;
    // From place 2, page 1 holds only Q1, so the other four stay.
    QTest::newRow("from place 2, page 1") << 1 << 1 << "Remove the 1 printed QSOs from the list?"
                                          << QStringList{"Q2", "Q3", "Q4", "Q5"} << 2 << 1;
  }

  void yesTakesThePrintedPagesQsosOffTheList() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    QFETCH(int, start);
    QFETCH(int, pages);
    for (int i = 1; i <= 5; ++i) {
      const std::string call = testing::Numbered("Q", i);
      app_->Store().Change([&](QsoList& l) {
        l.Append({call, "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    }
    // The question is answered Yes, so the QSOs of the printed pages leave the list.
    prompts_.yes = true;
    const QString path = QDir::currentPath() + QStringLiteral("/range.pdf");
    PrintThroughTheDialog(path, from, to, nullptr, start);
    QCOMPARE(PdfPageCount(path), pages);
    QCOMPARE(prompts_.yesNoQuestions, QStringList{question});
    QCOMPARE(Calls(app_->qsos), left);
    // The cache file holds the list as it now is.
    QsoList saved;
    // The list loaded into is new and empty, so the cache file is read into it.
    LoadQsoCacheIfEmpty(saved, kCacheFileName);
    QCOMPARE(Calls(saved), left);
  }

  void printingFromThePreviewAsksToo() {
    for (int i = 0; i < 3; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    prompts_.yes = true;
    const QString path = QDir::currentPath() + QStringLiteral("/preview.pdf");
    // True only when the preview's Print action was found and triggered.
    QVERIFY(PrintFromThePreview(path));
    QCOMPARE(PdfPageCount(path), 2);
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove the 3 printed QSOs from the list?")});
    // Yes to the question took all 3 printed QSOs off the list.
    QCOMPARE(app_->qsos.Count(), 0);
  }

  void thePreviewMarksCardPlacesPastThePrintableArea_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("marked");
    // Past the printable area of Letter and A4 alike, whichever the printer has.
    QTest::newRow("both places fit") << 100 << -750 << false;
    QTest::newRow("card 2 past the right edge") << 400 << -750 << true;
    QTest::newRow("card 2 past the bottom edge") << 100 << -1200 << true;
  }

  void thePreviewMarksCardPlacesPastThePrintableArea() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, marked);
    for (int i = 0; i < 2; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    // Only the second card place is moved; the first keeps its origin.
    doc_->doc().card.m_cardOrigin[1] = {x, y};
    int red = -1;
    InThePreview([&red](QPrintPreviewDialog&, QPrintPreviewWidget& pages) {
      // Fitting the page in view puts the whole page in the grabbed image, so a mark anywhere on
      // it is counted.
      pages.fitInView();
      red = MarkPixels(pages.grab().toImage());
    });
    // The red count goes into the failure message either way.
    QVERIFY2(marked ? red > 0 : red == 0, qPrintable(QString::number(red)));
  }

  // The mark is the preview's: neither the pages printed from it nor an exported file carry it.
  void theMarkStaysOffPrintedPagesAndFiles() {
    for (int i = 0; i < 2; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    // The same origin as the row that moves card 2 past the right edge, which the preview does
    // mark.
    doc_->doc().card.m_cardOrigin[1] = {400, -750};
    prompts_.exportName = QDir::currentPath() + QStringLiteral("/marked-export.pdf");
    frame_->action(cmd::kFileExportPdf)->trigger();
    const QString printed = QDir::currentPath() + QStringLiteral("/marked-print.pdf");
    QVERIFY(PrintFromThePreview(printed));
    for (const QString& pdf : {prompts_.exportName, printed}) {
      QProcess raster;
      // pdftoppm renders the PDF at 40 dpi into one PNG named after the PDF with ".png" appended,
      // as -singlefile adds no page number.
      raster.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, pdf});
      // Waits up to 30 seconds; a missing or failing pdftoppm fails the test.
      QVERIFY2(raster.waitForFinished(30000) && raster.exitCode() == 0,
               "pdftoppm (poppler-utils) did not run");
      const QImage page(pdf + QStringLiteral(".png"));
      QVERIFY2(!page.isNull(), qPrintable(pdf));
      QCOMPARE(MarkPixels(page), 0);
    }
  }

  void thePreviewStartsAtTheChosenCardPlace_data() {
    QTest::addColumn<int>("qsos");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pages");
    // 2 cards a page; from place 2 the first page holds one card.
    QTest::newRow("5 QSOs from place 2") << 5 << 2 << 3;
    QTest::newRow("4 QSOs from place 2") << 4 << 2 << 3;
    // From place 1, 4 QSOs fill 2 pages exactly.
    QTest::newRow("4 QSOs from place 1") << 4 << 1 << 2;
    QTest::newRow("1 QSO from place 2") << 1 << 2 << 1;
  }

  void thePreviewStartsAtTheChosenCardPlace() {
    QFETCH(int, qsos);
    QFETCH(int, start);
    QFETCH(int, pages);
    for (int i = 0; i < qsos; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    // The question is answered No, so the list stays; the question is still checked below.
    prompts_.yes = false;
    const QString path = QDir::currentPath() + QStringLiteral("/from-place.pdf");
    int previewed = -1;
    QVERIFY(PrintFromThePreview(path, [&](QPrintPreviewDialog& dialog) {
      auto* place = dialog.findChild<QSpinBox*>(QStringLiteral("startPlace"));
      auto* widget = dialog.findChild<QPrintPreviewWidget*>();
      if (place == nullptr || widget == nullptr) return;
      // The start place can go no higher than the 2 cards a page.
      QCOMPARE(place->maximum(), 2);
      place->setValue(start);
      // Read after the new start place is set, so the count is that of the pages for this place.
      previewed = widget->pageCount();
    }));
    QCOMPARE(previewed, pages);
    // Printing from the preview prints the pages it showed.
    QCOMPARE(PdfPageCount(path), pages);
    // Every QSO is printed whatever the start place, so the question counts all of them.
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove the %1 printed QSOs from the list?").arg(qsos)});
  }

  void nothingPrintedAsksNothing() {
    for (int i = 0; i < 3; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    prompts_.yes = true;
    // The dialog cancelled.
    QTimer::singleShot(0, this, [] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    frame_->action(cmd::kFilePrint)->trigger();
    // A label in place of the block prints no QSOs.
    doc_->doc().card.m_blockLabel = 1;
    const QString path = QDir::currentPath() + QStringLiteral("/label.pdf");
    PrintThroughTheDialog(path);
    // A label page prints as 1 page though 3 QSOs are on the list, and as no QSO is printed
    // nothing is asked.
    QCOMPARE(PdfPageCount(path), 1);
    QVERIFY(prompts_.yesNoQuestions.isEmpty());
    QCOMPARE(app_->qsos.Count(), 3);
  }

  void exportAsPdfWritesEveryPageAndAsks() {
    for (int i = 1; i <= 5; ++i) {
      const std::string call = testing::Numbered("Q", i);
      app_->Store().Change([&](QsoList& l) {
        l.Append({call, "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    }
    prompts_.yes = true;
    prompts_.exportName = QDir::currentPath() + QStringLiteral("/export.pdf");
    frame_->action(cmd::kFileExportPdf)->trigger();
    // The suggested file name is the document's title with ".pdf", and only PDF files are offered.
    QCOMPARE(prompts_.exportSuggestions, QStringList{doc_->title() + QStringLiteral(".pdf")});
    QCOMPARE(prompts_.exportFilters, QStringList{QStringLiteral("PDF Files (*.pdf)")});
    // 5 QSOs make 3 pages, and Yes empties the list.
    QCOMPARE(PdfPageCount(prompts_.exportName), 3);
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove the 5 printed QSOs from the list?")});
    QCOMPARE(app_->qsos.Count(), 0);
  }

  // The command line's switch decides for every print of the window; without it, the question is
  // put only where someone can answer it, and the QSOs stay where no one can.
  void thePrintedQsosGoAsTheSwitchSaysOrAsTheUserAnswers_data() {
    QTest::addColumn<PrintedQsos>("choice");
    QTest::addColumn<bool>("someone");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("left");
    // Asked and answered Yes, all 5 go; with no one to ask the QSOs stay, all 5.
    QTest::newRow("asked") << PrintedQsos::kAsk << true << true << 0;
    QTest::newRow("no one to ask") << PrintedQsos::kAsk << false << false << 5;
    // A switch given on the command line decides without asking, whether or not someone is there.
    QTest::newRow("--remove-printed") << PrintedQsos::kRemove << true << false << 0;
    QTest::newRow("--remove-printed, no one there") << PrintedQsos::kRemove << false << false << 0;
    QTest::newRow("--keep-printed") << PrintedQsos::kKeep << true << false << 5;
  }
  void thePrintedQsosGoAsTheSwitchSaysOrAsTheUserAnswers() {
    QFETCH(PrintedQsos, choice);
    QFETCH(bool, someone);
    QFETCH(bool, asked);
    QFETCH(int, left);
    for (int i = 1; i <= 5; ++i) {
      const std::string call = testing::Numbered("Q", i);
      app_->Store().Change([&](QsoList& l) {
        l.Append({call, "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    }
    frame_->setPrintedQsos(choice);
    // Tells the scripted prompts whether anyone can answer a question.
    prompts_.canAsk = someone;
    prompts_.yes = true;
    prompts_.exportName = QDir::currentPath() + QStringLiteral("/decided.pdf");
    frame_->action(cmd::kFileExportPdf)->trigger();
    QCOMPARE(PdfPageCount(prompts_.exportName), 3);
    QCOMPARE(prompts_.yesNoQuestions.size(), asked ? 1 : 0);
    QCOMPARE(app_->qsos.Count(), left);
  }

  // The paper chosen in Print Setup is kept in the profile, given to the printer of the next
  // start and used by File > Export as PDF.
  void exportAsPdfUsesThePaperOfPrintSetup() {
    app_->Store().Change([&](QsoList& l) {
      l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
    });
    QPrinter chosen;
    chosen.setPageSize(QPageSize(QPageSize::A4));
    KeepPaperSetting(*profile_, chosen);
    // A4 is stored in the profile as the text "a4".
    QCOMPARE(profile_->GetString("Settings", "Paper", ""), std::string("a4"));
    QPrinter next;
    next.setPageSize(QPageSize(QPageSize::Letter));
    UsePaperSetting(*profile_, next);
    // The Letter set on the next printer is replaced by the stored A4.
    QCOMPARE(next.pageLayout().pageSize().id(), QPageSize::A4);

    prompts_.exportName = QDir::currentPath() + QStringLiteral("/a4.pdf");
    frame_->action(cmd::kFileExportPdf)->trigger();
    QFile pdf(prompts_.exportName);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The page box in the exported PDF gives the paper size it was written on.
    const qsizetype box = bytes.indexOf("/MediaBox");
    // A4 in whole points, as Qt writes it.
    QVERIFY2(bytes.mid(box, 40).simplified().startsWith("/MediaBox [0 0 595.000000 842.000000]"),
             bytes.mid(box, 40).data());
    // The paper key written above is removed from the user-scope INI settings.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvale"),
              QStringLiteral("Carteo"))
        .remove(QStringLiteral("Settings/Paper"));
  }

  // Print Setup's offset moves the cards on a printer; a printer that writes a PDF file, like
  // an exported file, has the paper's corner for its origin and gets none.
  void theOffsetIsForPrintersOnly() {
    WritePrintOffset(*profile_, {12, -5});
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    // A PDF-writing printer gets a zero offset although 12, -5 is stored.
    QVERIFY(PrinterOffset(*profile_, file) == PrintOffset{});
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo& info : printers) {
      QPrinter printer(info, QPrinter::HighResolution);
      // Each installed printer gets the stored offset unchanged.
      QVERIFY(PrinterOffset(*profile_, printer) == (PrintOffset{12, -5}));
    }
    // The offset is cleared before QSKIP, which ends the test at once.
    WritePrintOffset(*profile_, {});
    if (printers.isEmpty()) QSKIP("no printer is installed to see the offset applied");
  }

  void exportAsPdfThatFailsIsToldAndAsksNothing() {
    app_->Store().Change([&](QsoList& l) {
      l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
    });
    prompts_.yes = true;
    // A folder that does not exist makes the write fail.
    prompts_.exportName = QDir::currentPath() + QStringLiteral("/no-such-folder/export.pdf");
    frame_->action(cmd::kFileExportPdf)->trigger();
    // One message, starting with the path that could not be written; no question, and the 1 QSO
    // stays.
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY2(messages_.texts[0].starts_with("Cannot write " + prompts_.exportName.toStdString()),
             messages_.texts[0].c_str());
    QVERIFY(prompts_.yesNoQuestions.isEmpty());
    QCOMPARE(app_->qsos.Count(), 1);
    // Cancelled: nothing is written or asked.
    messages_.texts.clear();
    prompts_.exportName.clear();
    // With no export name given nothing is exported, so no message and no question.
    frame_->action(cmd::kFileExportPdf)->trigger();
    QVERIFY(messages_.texts.empty());
    QVERIFY(prompts_.yesNoQuestions.isEmpty());
  }

  void printLabelsWithoutQsosSaysSoBeforeAnyDialog() {
    // With the list empty the message comes before any dialog opens, so no timer is needed to
    // close one.
    app_->qsos.Reset();
    frame_->action(cmd::kFilePrintLabels)->trigger();
    QCOMPARE(messages_.texts,
             std::vector<std::string>{"no labels to print: the QSO list is empty"});
  }

  void printLabelsPreviewsTheLabelPages_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pages");
    // On a roll each label is a page, so 5 QSOs make 5 pages.
    QTest::newRow("roll: a label a page") << QString() << 1 << 5;
    // On a sheet of 14 from place 13, places 13 and 14 fill page 1 and the other 3 go to page 2.
    QTest::newRow("sheet of 14 from place 13") << QStringLiteral("a4-2x7") << 13 << 2;
    // From place 1 all 5 labels fit on one sheet.
    QTest::newRow("sheet of 14 from place 1") << QStringLiteral("a4-2x7") << 1 << 1;
  }

  void printLabelsPreviewsTheLabelPages() {
    QFETCH(QString, sheet);
    QFETCH(int, start);
    QFETCH(int, pages);
    for (int i = 0; i < 5; ++i)
      app_->Store().Change([&](QsoList& l) {
        l.Append({"W1AW", "5-Mar-02", "12:00", "7 CW", " ", "599"});
      });
    int previewed = -1;
    // The outer timer answers the label options dialog; the inner one is queued before Preview is
    // clicked, so it runs in the preview's own loop.
    QTimer::singleShot(0, this, [&] {
      auto* options = qobject_cast<LabelOptionsDialog*>(QApplication::activeModalWidget());
      if (options == nullptr) return;
      // Picks the paper entry whose item data equals the row's sheet.
      options->paperBox()->setCurrentIndex(options->paperBox()->findData(sheet));
      options->startBox()->setValue(start);
      QTimer::singleShot(0, this, [&previewed] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) return;
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
          previewed = widget->pageCount();
        preview->reject();
      });
      // The preview runs and closes within the click; the labels are not printed.
      options->previewButton()->click();
      // The options dialog is rejected once the preview has closed, so no labels are printed and
      // no message comes.
      options->reject();
    });
    frame_->action(cmd::kFilePrintLabels)->trigger();
    QCOMPARE(previewed, pages);
    QVERIFY(messages_.texts.empty());
  }

  void directPrintWithoutAPrinterIsTold() {
    CardView& view = *frame_->activeView();
    // An unknown printer name makes the direct print fail and say which name it did not find.
    QVERIFY(!OnFilePrintDirect(view, QStringLiteral("No Such Printer 42"), messages_));
    QCOMPARE(messages_.texts,
             std::vector<std::string>{"There is no printer named No Such Printer 42."});
  }

 private:
  // Pixels of the red that marks a card place past the printable area.
  static int MarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A strong red: red above 200 with green and blue below 60 each.
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++count;
      }
    }
    return count;
  }

  // Opens File > Print Preview, lets `look` at it and closes it.
  void InThePreview(const std::function<void(QPrintPreviewDialog&, QPrintPreviewWidget&)>& look) {
    bool looked = false;
    // The preview is modal: it is looked at and closed from the event loop it runs.
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
        look(*dialog, *widget);
        looked = true;
      }
      dialog->reject();
    });
    frame_->action(cmd::kFilePrintPreview)->trigger();
    QVERIFY(looked);
  }

  // Prints from File > Print Preview to the PDF file `path`, after `before` had the preview; false
  // when the preview or its Print was not found.
  bool PrintFromThePreview(const QString& path,
                           const std::function<void(QPrintPreviewDialog&)>& before = {}) {
    // The preview's Print asks where to print: the print dialog when a printer is installed, a
    // file dialog for a PDF file when none is.
    const auto answerWhereTo = [this, path] {
      QWidget* modal = QApplication::activeModalWidget();
      // A file dialog gets the path selected and is accepted through a queued call to its accept
      // slot.
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
      } else if (qobject_cast<QPrintDialog*>(modal) != nullptr) {
        // The print dialog is answered for every page from place 1.
        AnswerPrintDialog(path, 0, 0, nullptr);
      }
    };
    bool printed = false;
    QTimer::singleShot(0, this, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (preview == nullptr) return;
      if (before) before(*preview);
      // The Print action is found by its text; the answer is queued before the trigger so it runs
      // in the loop of whichever dialog Print opens.
      for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() != QStringLiteral("Print")) continue;
        printed = true;
        QTimer::singleShot(0, this, answerWhereTo);
        action->trigger();
        return;
      }
      // Reached only when no Print action was found, so the preview is closed and false is
      // returned.
      preview->reject();
    });
    frame_->action(cmd::kFilePrintPreview)->trigger();
    return printed;
  }

  // Answers the print dialog in front: printing to the PDF file `path`, pages `from` to `to`
  // (every page when 0); `printers` gets the printers it offered.
  void AnswerPrintDialog(const QString& path, int from, int to, QStringList* printers,
                         int start = 1) {
    // Every field is found by its object name.
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* first = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* last = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
    auto* place = dialog->findChild<QSpinBox*>(QStringLiteral("startPlace"));
    // The preview's own print dialog has no card place to choose.
    if (list == nullptr || file == nullptr || range == nullptr || first == nullptr ||
        last == nullptr || (place == nullptr && start != 1)) {
      // A missing field is recorded in trouble_ and the dialog rejected, so PrintThroughTheDialog
      // fails with the reason.
      trouble_ = QStringLiteral("the print dialog lacks a field");
      dialog->reject();
      return;
    }
    for (int i = 0; printers != nullptr && i < list->count(); ++i)
      printers->append(list->itemText(i));
    list->setCurrentIndex(list->count() - 1);  // "Print to File (PDF)" comes last
    file->setText(path);
    // The start place is set only when the dialog has the field; it is required only for a start
    // other than 1.
    if (place != nullptr) place->setValue(start);
    // from 0 leaves the dialog's range at every page.
    if (from > 0) {
      range->setChecked(true);
      first->setValue(from);
      last->setValue(to);
    }
    dialog->accept();
  }

  // Prints through File > Print, the dialog answered as AnswerPrintDialog does.
  void PrintThroughTheDialog(const QString& path, int from = 0, int to = 0,
                             QStringList* printers = nullptr, int start = 1) {
    // Cleared first, so a reason left by an earlier call cannot fail this one.
    trouble_.clear();
    // The answer is queued before the trigger, so it runs inside the modal print dialog's loop.
    QTimer::singleShot(0, this, [=, this] { AnswerPrintDialog(path, from, to, printers, start); });
    frame_->action(cmd::kFilePrint)->trigger();
    QVERIFY2(trouble_.isEmpty(), qPrintable(trouble_));
  }

  static QStringList Calls(const QsoList& list) {
    QStringList calls;
    // The calls in list order, for comparing whole lists at once.
    for (int i = 0; i < list.Count(); ++i) calls.append(QString::fromLatin1(list.At(i)->call));
    return calls;
  }

  std::unique_ptr<QSettingsProfile> profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<MainFrame> frame_;
  // Set by each init from OnFileNew.
  CarteoDocument* doc_ = nullptr;
  // Why the print dialog could not be answered; empty when it was.
  QString trouble_;
};

CARTEO_GUI_TEST_MAIN(PrintingTest)
#include "printing_test.moc"
