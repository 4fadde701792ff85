// A card's QR code drawn through the painter surface, as it is printed or exported, and read back
// by a real scanner (zbarimg) from the picture.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "render/paint_cache.h"
#include "render/qpainter_surface.h"
#include "render/qr_code.h"

using namespace carteo;

namespace {

// The card's built-in colour, so the code's own white square is what makes it scan.
constexpr Colour kCardColour{0x00FFF0E0};
constexpr int kMargin = 20;

// The code of `text` as a `size` x `size` square on a piece of card, drawn at `dpi`.
QImage DrawnCode(const std::string& text, int size, int dpi) {
  const int side = size + 2 * kMargin;
  QImage image(side * dpi / 100, side * dpi / 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintCache cache;
  {
    QPainterSurface surface(painter, dpi, cache);
    surface.FillRect(0, -side, side, 0, kCardColour);
    DrawQrCode(surface, EncodeQrCode(text), kMargin, -kMargin, size);
  }
  painter.end();
  return image;
}

}  // namespace

class QrCodeScanTest : public QObject {
  Q_OBJECT

 private slots:
  void aScannerReadsTheTextBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dpi");
    const QString call = QStringLiteral("DL1ABC");
    const QString qso = QStringLiteral(
        "DL1ABC 2026-12-17 19:27 14.074 FT8 -10 de OE3XYZ\nTnx QSO, 73 from Gr\u00fc\u00dfau");
    QTest::newRow("a call, 30 mm on a printer") << call << 118 << 600;
    QTest::newRow("a QSO in UTF-8, 30 mm on the screen") << qso << 118 << 96;
    QTest::newRow("a QSO in UTF-8, 30 mm on a printer") << qso << 118 << 600;
    QTest::newRow("a call, the smallest square") << call << 40 << 600;
    QTest::newRow("a QSO, modules of one unit") << qso << 60 << 600;
    QTest::newRow("200 bytes, modules of one unit") << QString(200, u'Q') << 118 << 600;
    QTest::newRow("six QSOs, as large as the card") << qso.repeated(6) << 350 << 300;
  }

  void aScannerReadsTheTextBack() {
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(int, dpi);
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) QSKIP("zbarimg (zbar-tools) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(DrawnCode(text.toStdString(), size, dpi).save(path));

    QProcess scan;
    // The scanner would guess a character set for the bytes (and takes "ü" for Shift-JIS);
    // -Sbinary hands them over as they are.
    scan.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                         QStringLiteral("-Sbinary"), path});
    QVERIFY(scan.waitForFinished(60000));
    QCOMPARE(scan.exitCode(), 0);
    QString read = QString::fromUtf8(scan.readAllStandardOutput());
    if (read.endsWith(u'\n')) read.chop(1);
    QCOMPARE(read, text);
  }
};

QTEST_MAIN(QrCodeScanTest)
#include "qr_code_scan_test.moc"
