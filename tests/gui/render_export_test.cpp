// Pages drawn through the QPainter surface into PNG and PDF files, in process and through the
// program's export commands run without a display.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/app_state.h"
#include "app/text_codec.h"
#include "base/memory_profile.h"
#include "formats/card_document.h"
#include "formats/qso_cache.h"
#include "render/page_composer.h"
#include "render/page_export.h"
#include "render/paint_cache.h"
#include "render/png_writer.h"
#include "render/qpainter_surface.h"
#include "support/numbered.h"
#include "support/pdf_tools.h"
#include "support/picture_builder.h"

using namespace carteo;
using carteo::test::Info;
using carteo::test::PageText;

namespace {

// The default card's colours as the image holds them.
const QColor kCardColor(0xE0, 0xF0, 0xFF);
const QColor kBlockColor(0xFF, 0xFF, 0xF0);

// Pixels in `area` whose grey level is below 100.
int DarkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 100;
  }
  return n;
}

// What `how` paints on a white image of `size`, under `transform`.
QImage PaintedOnWhite(QSize size, const std::function<void(QPainter&)>& how,
                      const QTransform& transform = QTransform()) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setTransform(transform);
  how(painter);
  painter.end();
  return image;
}

bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

int PdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count(QByteArrayLiteral("/Type /Page\n")) +
                          pdf.count(QByteArrayLiteral("/Type /Page ")) +
                          pdf.count(QByteArrayLiteral("/Type /Page/")));
}

// The program's environment without a display and without a chosen Qt platform, with its
// settings in `dir`.
QProcessEnvironment Headless(const QString& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
  return env;
}

struct Run {
  int status;
  QString err;
};

Run RunCarteo(const QString& dir, const QStringList& args) {
  QProcess p;
  p.setProcessEnvironment(Headless(dir));
  p.setWorkingDirectory(dir);
  p.start(QStringLiteral(CARTEO_BINARY), args);
  if (!p.waitForFinished(60000)) return {-1, QStringLiteral("did not finish")};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

class RenderExportTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    app = std::make_unique<AppState>(profile);
    app->settings.ReadSettings();
    doc = std::make_unique<CardDocument>(app->settings, messages);
    SetBuiltInCard(doc->card, app->settings);
    messages.texts.clear();
  }

  void defaultCardWithOneQsoToPng() {
    QVERIFY(app->qsos.Append({"W1AW", "5-Mar-02", "12:34", "14.025 CW", "100", "599"}));
    QString error;
    QCOMPARE(ExportPng(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper,
                       dir.filePath(QStringLiteral("card")), &error),
             1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QImage page(PngPagePath(dir.filePath(QStringLiteral("card")), 1));
    QCOMPARE(page.size(), QSize(850, 1100));
    QCOMPARE(page.dotsPerMeterX(), 3937);

    // The upper card spans x 100 to 650 and, with y turned downward, rows 50 to 400.
    for (const QPoint p : {QPoint(110, 300), QPoint(300, 60), QPoint(640, 260)}) {
      QCOMPARE(page.pixelColor(p), kCardColor);
    }
    for (const QPoint p : {QPoint(50, 50), QPoint(700, 300), QPoint(400, 20), QPoint(400, 1050)}) {
      QCOMPARE(page.pixelColor(p), QColor(Qt::white));
    }
    // The info block spans x 125 to 625 and rows 270 to 350.
    for (const QPoint p : {QPoint(380, 280), QPoint(240, 318)}) {
      QCOMPARE(page.pixelColor(p), kBlockColor);
    }
    // The call sign's cell (166 units high from row 100) carries its ink; so does the QSO's call
    // cell in the block's lower row.
    QVERIFY(DarkPixels(page, QRect(QPoint(118, 100), QPoint(645, 266))) > 5000);
    QVERIFY(DarkPixels(page, QRect(QPoint(126, 312), QPoint(234, 349))) > 30);
    // The lower card's place has no QSO, so it stays blank paper.
    QVERIFY(AllWhite(page, QRect(QPoint(90, 402), QPoint(660, 760))));
    QVERIFY(messages.texts.empty());
  }

  // Every pixel comes back from the file as it was drawn, whatever its neighbours; an odd width
  // leaves rows that are no whole number of words.
  void pngKeepsEveryPixel() {
    QImage image(37, 23, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(2000);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11 + x) & 0xFF, (x * y * 13) & 0xFF));
      }
    }
    const QByteArray png = EncodeOpaquePng(image);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1A\n"));
    const QImage read = QImage::fromData(png, "PNG");
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(read.dotsPerMeterX(), 3937);
    QCOMPARE(read.dotsPerMeterY(), 2000);
    QVERIFY(EncodeOpaquePng(QImage()).isEmpty());
  }

  // A font draws a UTF-8 text from its kept glyphs as QPainter::drawText draws it, the first time
  // and again, with a tab or a line break in it too, and measures it as its metrics do.
  void keptTextsDrawAsDrawTextDoes() {
    ResolvedFont font(FontSpec{"Liberation Sans", 40, 700, false, 0});
    const auto draw = [](const std::function<void(QPainter&)>& how) {
      return PaintedOnWhite(QSize(2000, 260), how);
    };
    for (const std::string text :
         {"W1AW", "Office fluff 73", "Caf\xC3\xA9 \xE2\x82\xAC 5", "a\tb", "x\ny"}) {
      const QImage expected = draw([&](QPainter& p) {
        p.setFont(font.font);
        p.drawText(QPointF(0, font.metrics.ascent()), QString::fromStdString(text));
      });
      QVERIFY(!AllWhite(expected, expected.rect()));
      for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(draw([&](QPainter& p) { font.Draw(p, text); }), expected);
        QCOMPARE(font.Width(text), font.metrics.horizontalAdvance(QString::fromStdString(text)));
      }
    }
  }

  // Drawn at its size under the page's transform, as a PDF gets it, a text inks the place that
  // the scaled reference font inks; a text with a tab is left to the scaled font.
  void textsAtTheirSizeLandWhereScaledFontsDo() {
    ResolvedFont font(FontSpec{"Liberation Sans", 40, 400, false, 0});
    const auto inked = [](const std::function<void(QPainter&)>& how) {
      const QImage image = PaintedOnWhite(QSize(1000, 300), how, QTransform::fromScale(4, 4));
      QRect box;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
      }
      return box;
    };
    const QPointF at(20, 10);
    const QRect expected = inked([&](QPainter& p) {
      p.setTransform(QTransform(font.scale, 0, 0, font.scale, at.x(), at.y()), true);
      font.Draw(p, "W1AW Qy");
    });
    bool drawn = false;
    const QRect atSize = inked([&](QPainter& p) { drawn = font.DrawScaled(p, at, "W1AW Qy"); });
    QVERIFY(drawn);
    QVERIFY(!expected.isEmpty());
    for (const auto& [got, want] :
         {std::pair(atSize.left(), expected.left()), std::pair(atSize.top(), expected.top()),
          std::pair(atSize.right(), expected.right()),
          std::pair(atSize.bottom(), expected.bottom())}) {
      QVERIFY2(std::abs(got - want) <= 1,
               qPrintable(QStringLiteral("%1 for %2").arg(got).arg(want)));
    }
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QVERIFY(!font.DrawScaled(painter, at, "a\tb"));
  }

  void wallpaperCoversTheCard() {
    // A 2 x 2 bitmap, 24 bits per pixel: the lower row red, the upper row blue.
    QByteArray bmp("BM");
    const auto put = [&](quint32 v, int bytes) {
      for (int i = 0; i < bytes; ++i) bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (quint32 v : {14u + 40u + 16u, 0u, 54u}) put(v, 4);
    for (quint32 v : {40u, 2u, 2u, 1u | (24u << 16), 0u, 16u, 0u, 0u, 0u, 0u}) put(v, 4);
    // Rows bottom-up, each pixel's bytes blue, green, red: a red row, then a blue one.
    for (quint32 row : {0xFF0000u, 0x0000FFu}) {
      put(row, 3);
      put(row, 3);
      put(0, 2);
    }
    const std::string bytes = bmp.toStdString();
    MemoryReader in(bytes);
    QVERIFY(doc->m_wallpaper.LoadBmp(in, messages));
    doc->m_wallpaperLoaded = true;
    doc->card.m_numCards = 1;
    QString error;
    QCOMPARE(ExportPng(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper,
                       dir.filePath(QStringLiteral("wall")), &error),
             1);
    const QImage page(PngPagePath(dir.filePath(QStringLiteral("wall")), 1));
    // Upright: the bitmap's upper row over the card's upper half.
    QCOMPARE(page.pixelColor(110, 60), QColor(Qt::blue));
    QCOMPARE(page.pixelColor(110, 390), QColor(Qt::red));
  }

  // A JPEG wallpaper of one colour, through the export command: the card's bare places are that
  // colour, give or take what the compression moves.
  void jpegWallpaperExportsInItsColour() {
    QTemporaryDir work;
    QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    QVERIFY(
        SaveQsoCache(app->qsos, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
    const QColor colour(40, 140, 200);
    const std::string jpeg = carteo::testing::MakeJpeg(
        55, 35,
        {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
         static_cast<std::uint8_t>(colour.blue())});
    QFile picture(work.filePath(QStringLiteral("wall.jpg")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(jpeg.data(), static_cast<qint64>(jpeg.size()));
    picture.close();
    QFile card(work.filePath(QStringLiteral("wall.qsl")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write("Num Cards=1\r\nWallpaper=" + QFile::encodeName(picture.fileName()) +
               "\r\n**END**\r\n");
    card.close();

    const Run r = RunCarteo(work.path(), {QStringLiteral("--export-png"), QStringLiteral("wall"),
                                          QStringLiteral("wall.qsl")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // No word of a picture or bitmap that could not be read.
    QVERIFY2(!r.err.contains(QStringLiteral("picture"), Qt::CaseInsensitive) &&
                 !r.err.contains(QStringLiteral("bitmap"), Qt::CaseInsensitive),
             qPrintable(r.err));
    const QImage page(work.filePath(QStringLiteral("wall-1.png")));
    QVERIFY(!page.isNull());
    // Corners and the left edge of the card, which spans x 100 to 650 and rows 50 to 400, away
    // from its texts.
    for (const QPoint p : {QPoint(105, 55), QPoint(105, 395), QPoint(645, 395), QPoint(110, 230)}) {
      const QColor shown = page.pixelColor(p);
      QVERIFY2(std::abs(shown.red() - colour.red()) <= 8 &&
                   std::abs(shown.green() - colour.green()) <= 8 &&
                   std::abs(shown.blue() - colour.blue()) <= 8,
               qPrintable(QStringLiteral("%1,%2 is %3").arg(p.x()).arg(p.y()).arg(shown.name())));
    }
    QCOMPARE(page.pixelColor(50, 50), QColor(Qt::white));
  }

  // The place of a missing picture is marked on the screen and nowhere else.
  void missingPictureIsMarkedOnTheScreenOnly_data() {
    QTest::addColumn<bool>("screen");
    QTest::newRow("screen") << true;
    QTest::newRow("paper") << false;
  }

  void missingPictureIsMarkedOnTheScreenOnly() {
    QFETCH(bool, screen);
    PaintCache cache;
    const QImage image = PaintedOnWhite(QSize(200, 200), [&](QPainter& painter) {
      QPainterSurface surface(
          painter, 100, cache,
          screen ? QPainterSurface::Target::kScreen : QPainterSurface::Target::kPaper);
      surface.MissingPicture(20, -20, 150, -120);
    });
    QCOMPARE(AllWhite(image, QRect(0, 0, 200, 200)), !screen);
    // Only a frame: its inside stays as it was.
    QVERIFY(AllWhite(image, QRect(QPoint(25, 25), QPoint(145, 115))));
    if (screen) QVERIFY(!AllWhite(image, QRect(QPoint(20, 20), QPoint(150, 20))));
  }

  void labelModePdfWarnsAndPrintsOnePage() {
    for (int i = 0; i < 12; ++i) QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    doc->card.m_blockLabel = 1;
    QString error;
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper, path, &error), 1);
    QCOMPARE(messages.texts, std::vector<std::string>{kLabelWarning});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(PdfPages(pdf), 1);
    QVERIFY(pdf.contains("/MediaBox [0 0 612"));  // US Letter: 8.5 x 11 in
  }

  void unwritableOutputFailsWithoutAFile() {
    QString error;
    const QString path = dir.filePath(QStringLiteral("missing/out.pdf"));
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper, path, &error), 0);
    QVERIFY(error.contains(QStringLiteral("Cannot write")));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(ExportPng(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper,
                       dir.filePath(QStringLiteral("missing/p")), &error),
             0);
  }

  void extremeTemplateValuesStillDraw() {
    QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    QVERIFY(app->qsos.Append({"K2", "d", "t", "f", "p", "r"}));
    doc->card.m_callSize = 2147483647;
    doc->card.m_addrStyle.size = -2147483647 - 1;
    doc->card.m_blockStyle.size = 0;
    doc->card.m_callPos = {-2147483647 - 1, 2147483647};
    doc->card.m_pseTnxStyle.size = 1000000;  // a glyph far larger than the page, over the page
    doc->card.m_cardOrigin[1] = {2147483647, -2147483647 - 1};
    doc->card.m_blockStyle.weight = 5000;
    QString error;
    QCOMPARE(ExportPng(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper,
                       dir.filePath(QStringLiteral("far")), &error),
             1);
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper,
                       dir.filePath(QStringLiteral("far.pdf")), &error),
             1);
  }

  void exportCommandsRunWithoutADisplay() {
    QTemporaryDir work;
    for (int i = 0; i < 5; ++i) QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    QVERIFY(
        SaveQsoCache(app->qsos, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));

    Run r = RunCarteo(work.path(), {QStringLiteral("--export-pdf"), QStringLiteral("out.pdf")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QFile pdf(work.filePath(QStringLiteral("out.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(PdfPages(pdf.readAll()), 3);  // 5 QSOs, 2 cards a page

    // The profile's settings apply: an empty default call sign leaves no ink in its place.
    QDir(work.path()).mkpath(QStringLiteral("config/Quorvale"));
    QFile ini(work.filePath(QStringLiteral("config/Quorvale/Carteo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\nDefaultCall=\n");
    ini.close();
    r = RunCarteo(work.path(), {QStringLiteral("--export-png"), QStringLiteral("pg")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    for (int page = 1; page <= 3; ++page) {
      QCOMPARE(QImage(work.filePath(QStringLiteral("pg-%1.png").arg(page))).size(),
               QSize(850, 1100));
    }
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("pg-4.png"))));
    const QImage first(work.filePath(QStringLiteral("pg-1.png")));
    QCOMPARE(DarkPixels(first, QRect(QPoint(118, 100), QPoint(490, 266))), 0);
  }

  // --paper sets the PDF's page size (as pdfinfo reads it; Qt writes it in whole points) and the
  // PNG's pixels at 100 per inch;
  // any other value is a usage error that names it.
  void exportCommandsTakeThePaper() {
    QTemporaryDir work;
    QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    QVERIFY(
        SaveQsoCache(app->qsos, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
    const struct {
      const char* paper;  // nothing: no --paper
      const char* pdfSize;
      QSize png;
    } cases[] = {
        {nullptr, "612 x 792 pts (letter)", QSize(850, 1100)},
        {"letter", "612 x 792 pts (letter)", QSize(850, 1100)},
        {"a4", "595 x 842 pts (A4)", QSize(827, 1169)},
        {"Legal", "612 x 1008 pts", QSize(850, 1400)},
        {"140x90mm", "397 x 255 pts", QSize(551, 354)},
    };
    for (const auto& c : cases) {
      const QString name = QString::fromLatin1(c.paper ? c.paper : "default");
      QStringList paper;
      if (c.paper) paper = {QStringLiteral("--paper"), QString::fromLatin1(c.paper)};
      Run r = RunCarteo(work.path(),
                        QStringList{QStringLiteral("--export-pdf"), name + ".pdf"} + paper);
      QVERIFY2(r.status == 0, qPrintable(name + ": " + r.err));
      QProcess info;
      info.start(QStringLiteral("pdfinfo"), {work.filePath(name + ".pdf")});
      QVERIFY2(info.waitForFinished(30000), "pdfinfo (poppler-utils) did not run");
      const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
      const QRegularExpression size(QStringLiteral("Page size: +") +
                                    QRegularExpression::escape(QLatin1String(c.pdfSize)) +
                                    QStringLiteral("\n"));
      QVERIFY2(out.contains(size), qPrintable(name + ": " + out));
      r = RunCarteo(work.path(), QStringList{QStringLiteral("--export-png"), name} + paper);
      QVERIFY2(r.status == 0, qPrintable(name + ": " + r.err));
      QCOMPARE(QImage(work.filePath(name + QStringLiteral("-1.png"))).size(), c.png);
    }
    for (const char* command : {"--export-pdf", "--export-png"}) {
      const Run r = RunCarteo(work.path(), {QString::fromLatin1(command), QStringLiteral("bad"),
                                            QStringLiteral("--paper"), QStringLiteral("a5")});
      QCOMPARE(r.status, 2);
      QVERIFY2(r.err.startsWith(QStringLiteral("carteo: unknown paper \"a5\": use letter, a4, "
                                               "legal or WIDTHxHEIGHTmm")),
               qPrintable(r.err));
      QVERIFY2(r.err.contains(QStringLiteral("usage: carteo ") + QLatin1String(command)),
               qPrintable(r.err));
    }
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("bad"))));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("bad-1.png"))));
  }

  void exportCommandsShowTheProgramsMessagesOnStandardError() {
    QTemporaryDir work;
    for (int i = 0; i < 12; ++i) QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
    QVERIFY(
        SaveQsoCache(app->qsos, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
    const auto write = [&](const char* name, const QByteArray& bytes) {
      QFile f(work.filePath(QString::fromLatin1(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    };
    write("label.qsl", "Num Cards=4\r\nBlock Label=2\r\n**END**\r\n");
    write("wall.qsl", "Wallpaper=bad.bmp\r\n**END**\r\n");
    write("bad.bmp", "XXXXXXXXXXXXXXXXXXXX");

    // The label warning, then the one page of label cards.
    Run r = RunCarteo(work.path(), {QStringLiteral("--export-pdf"), QStringLiteral("label.pdf"),
                                    QStringLiteral("label.qsl")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(QLatin1String(kLabelWarning)), qPrintable(r.err));
    QFile pdf(work.filePath(QStringLiteral("label.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(PdfPages(pdf.readAll()), 1);

    // A wallpaper that is no bitmap: the bitmap's message, and the cards without it.
    r = RunCarteo(work.path(), {QStringLiteral("--export-png"), QStringLiteral("wall"),
                                QStringLiteral("wall.qsl")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(QLatin1String("Invalid bitmap file")), qPrintable(r.err));
    QCOMPARE(QImage(work.filePath(QStringLiteral("wall-1.png"))).pixelColor(110, 300), kCardColor);
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("wall-6.png"))));
  }

  void removePrintedTakesTheExportedQsosOffTheList() {
    QTemporaryDir work;
    const std::string cache = work.filePath(QString::fromLatin1(kCacheFileName)).toStdString();
    const auto save = [&](int n) {
      app->qsos.Reset();
      for (int i = 0; i < n; ++i) QVERIFY(app->qsos.Append({"K1", "d", "t", "f", "p", "r"}));
      QVERIFY(SaveQsoCache(app->qsos, cache));
    };
    const auto saved = [&] {
      QsoList list;
      LoadQsoCacheIfEmpty(list, cache);
      return list.Count();
    };
    QFile label(work.filePath(QStringLiteral("label.qsl")));
    QVERIFY(label.open(QIODevice::WriteOnly));
    label.write("Num Cards=4\r\nBlock Label=2\r\n**END**\r\n");
    label.close();
    const struct {
      const char* name;
      QStringList args;
      int status;
      int left;  // of 5 saved QSOs
    } cases[] = {
        {"every page", {"out.pdf", "--remove-printed"}, 0, 0},
        {"the flag before the template", {"out.pdf", "--remove-printed", "label.qsl"}, 0, 5},
        {"without the flag", {"out.pdf"}, 0, 5},
        {"a failed export", {"no/such/dir/out.pdf", "--remove-printed"}, 1, 5},
        {"the flag twice", {"out.pdf", "--remove-printed", "--remove-printed"}, 2, 5},
    };
    for (const auto& c : cases) {
      save(5);
      const Run r = RunCarteo(work.path(), QStringList{QStringLiteral("--export-pdf")} + c.args);
      QVERIFY2(r.status == c.status, qPrintable(QString::fromLatin1(c.name) + ": " + r.err));
      QVERIFY2(saved() == c.left, c.name);
    }
    // The file is written whole: 4 bytes for the empty list.
    save(5);
    QCOMPARE(RunCarteo(work.path(), {QStringLiteral("--export-pdf"), QStringLiteral("all.pdf"),
                                     QStringLiteral("--remove-printed")})
                 .status,
             0);
    QCOMPARE(QFileInfo(QString::fromStdString(cache)).size(), 4);
  }

  // A template of three QSOs per card and one card per page: each page of the exported PDF holds
  // one run of a station's QSOs, and --remove-printed takes them all off the list.
  void cardsOfSeveralQsosExportEachRunOnOneCard() {
    QTemporaryDir work;
    QFile multi(work.filePath(QStringLiteral("multi.qsl")));
    QVERIFY(multi.open(QIODevice::WriteOnly));
    multi.write("Num Cards=1\r\nBlock Pos=25 130\r\nQSOs Per Card=3\r\n**END**\r\n");
    multi.close();
    const char* const calls[] = {"K1ABC", "k1abc", "K1ABC", "K1ABC", "W2XYZ", "W2XYZ", "K1ABC"};
    app->qsos.Reset();
    for (int i = 0; i < 7; ++i) {
      const std::string report = testing::Numbered("T", i + 1);
      QVERIFY(app->qsos.Append({calls[i], "5-Mar-02", "12:34", "14.025 CW", "100", report}));
    }
    const std::string cache = work.filePath(QString::fromLatin1(kCacheFileName)).toStdString();
    QVERIFY(SaveQsoCache(app->qsos, cache));

    const Run r =
        RunCarteo(work.path(), {QStringLiteral("--export-pdf"), QStringLiteral("out.pdf"),
                                QStringLiteral("multi.qsl"), QStringLiteral("--remove-printed")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString pdf = work.filePath(QStringLiteral("out.pdf"));
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(PdfPages(out.readAll()), 4);
    const QStringList pages[] = {{"T1", "T2", "T3"}, {"T4"}, {"T5", "T6"}, {"T7"}};
    for (int page = 1; page <= 4; ++page) {
      QProcess text;
      text.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), pdf, QStringLiteral("-")});
      QVERIFY(text.waitForFinished(60000));
      QCOMPARE(text.exitCode(), 0);
      const QString shown = QString::fromUtf8(text.readAllStandardOutput());
      for (int qso = 1; qso <= 7; ++qso) {
        const QString report = QStringLiteral("T%1").arg(qso);
        const bool found =
            shown.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(report)));
        QVERIFY2(found == pages[page - 1].contains(report),
                 qPrintable(QStringLiteral("page %1, %2: %3").arg(page).arg(report, shown)));
      }
    }
    QsoList left;
    LoadQsoCacheIfEmpty(left, cache);
    QCOMPARE(left.Count(), 0);
  }

  // Pages drawn in runs, each by a writer of its own (in process, and on every core by the export
  // command without a display), join into a file that reads as one writer's: the same pages with
  // the same text, page by page, in a structure that qpdf finds sound.
  void pdfDrawnInRunsReadsAsOneWritersPdf() {
    QTemporaryDir work;
    app->qsos.Reset();
    for (int i = 1; i <= 32; ++i) {
      const std::string n = std::to_string(i);
      QVERIFY(app->qsos.Append({"K" + n, "5-Mar-02", "12:34", "14.025 CW", "100", "T" + n}));
    }
    QVERIFY(
        SaveQsoCache(app->qsos, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
    const QString one = work.filePath(QStringLiteral("one.pdf"));
    const QString runs = work.filePath(QStringLiteral("runs.pdf"));
    QString error;
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper, one, &error, 1, 1),
             16);
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, messages, kLetterPaper, runs, &error, 1, 3),
             16);
    const Run r =
        RunCarteo(work.path(), {QStringLiteral("--export-pdf"), QStringLiteral("all.pdf")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // Each run's writer embeds the fonts of its own pages.
    const auto fonts = [](const QString& path) {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? f.readAll().count("/Type /FontDescriptor") : -1;
    };
    QVERIFY(fonts(one) > 0);
    QCOMPARE(fonts(runs), 3 * fonts(one));
    QCOMPARE(fonts(work.filePath(QStringLiteral("all.pdf"))),
             std::min(2, QThread::idealThreadCount()) * fonts(one));
    QVERIFY(PageText(one, 16).contains(QStringLiteral("T32")));
    for (const QString& joined : {runs, work.filePath(QStringLiteral("all.pdf"))}) {
      QCOMPARE(Info(joined, QStringLiteral("Pages")), QStringLiteral("16"));
      for (int page = 1; page <= 16; ++page) QCOMPARE(PageText(joined, page), PageText(one, page));
      QProcess check;
      check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), joined});
      QVERIFY2(check.waitForFinished(60000), "qpdf did not run");
      QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
  }

  void exportCommandFailuresSayWhy() {
    QTemporaryDir work;
    const struct {
      const char* name;
      QStringList args;
      int status;
      const char* says;
    } cases[] = {
        {"no output", {QStringLiteral("--export-pdf")}, 2, "usage: carteo --export-pdf"},
        {"too many",
         {QStringLiteral("--export-png"), "a", "b", "c"},
         2,
         "usage: carteo --export-png"},
        {"missing template",
         {QStringLiteral("--export-pdf"), "out.pdf", "nope.qsl"},
         1,
         "cannot read the template nope.qsl"},
        {"unwritable output",
         {QStringLiteral("--export-pdf"), "no/such/dir/out.pdf"},
         1,
         "Cannot write"},
    };
    for (const auto& c : cases) {
      const Run r = RunCarteo(work.path(), c.args);
      QVERIFY2(r.status == c.status, c.name);
      QVERIFY2(r.err.contains(QLatin1String(c.says)),
               qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + r.err));
    }
  }

 private:
  QTemporaryDir dir;
  MemoryProfile profile;
  std::unique_ptr<AppState> app;
  RecordingMessages messages;
  std::unique_ptr<CardDocument> doc;
};

QTEST_MAIN(RenderExportTest)
#include "render_export_test.moc"
