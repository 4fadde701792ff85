// QSO labels written by carteo --export-labels, run without a display: the PDF's pages, their
// size and their text, and the messages of what can't be printed.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "formats/qso_cache.h"
#include "model/qso_list.h"
#include "model/settings.h"
#include "support/numbered.h"
#include "support/pdf_tools.h"

using namespace carteo;
using carteo::test::Info;
using carteo::test::PageText;

namespace {

struct Run {
  int status;
  QString out, err;
};

Run RunCarteo(const QString& dir, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir);
  p.start(QStringLiteral(CARTEO_BINARY), args);
  if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

class LabelExportTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

  // The QSO list of the cache file in the working folder: calls "L1", "L2", ... with reports
  // "R1", "R2", ..., or the calls given.
  void SaveQsos(const QStringList& calls) {
    QsoList list;
    for (int i = 0; i < calls.size(); ++i) {
      const std::string report = testing::Numbered("R", i + 1);
      QVERIFY(
          list.Append({calls[i].toStdString(), "5-Mar-02", "12:34", "14.025 CW", "100", report}));
    }
    QVERIFY(SaveQsoCache(list, work.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
  }
  void WriteTemplate(const char* name, const char* text) {
    QFile file(work.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

 private slots:
  void rollHasOneLabelSizedPagePerQso() {
    SaveQsos({"L1", "L2", "L3"});
    const Run r = RunCarteo(work.path(), {QStringLiteral("--export-labels"), "roll.pdf"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString pdf = work.filePath(QStringLiteral("roll.pdf"));
    QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    // 89 x 24 mm.
    QCOMPARE(Info(pdf, QStringLiteral("Page size")), QStringLiteral("252 x 68 pts"));
    for (int page = 1; page <= 3; ++page) {
      const QString text = PageText(pdf, page);
      QVERIFY2(text.contains(QStringLiteral("R%1").arg(page)), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("Date (Z)")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("14.025 CW")), qPrintable(text));
      QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bL\\d\\b"))), 1);
    }
  }

  void wideLabelModeGivesWideRollPages() {
    SaveQsos({"L1"});
    WriteTemplate("wide.qsl", "Block Label=2\r\n**END**\r\n");
    const Run r =
        RunCarteo(work.path(), {QStringLiteral("--export-labels"), "wide.pdf", "wide.qsl"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // 102 x 24 mm.
    QCOMPARE(Info(work.filePath(QStringLiteral("wide.pdf")), QStringLiteral("Page size")),
             QStringLiteral("289 x 68 pts"));
  }

  void sheetIsFilledFromTheStartPlace() {
    QStringList calls;
    for (int i = 1; i <= 20; ++i) calls << QStringLiteral("L%1").arg(i);
    SaveQsos(calls);
    const Run r = RunCarteo(work.path(), {QStringLiteral("--export-labels"), "sheet.pdf", "--sheet",
                                          "a4-2x7", "--start", "5"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString pdf = work.filePath(QStringLiteral("sheet.pdf"));
    // Places 5 to 14 take L1 to L10, the next sheet L11 to L20.
    QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(Info(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
    const QString first = PageText(pdf, 1), second = PageText(pdf, 2);
    for (int i = 1; i <= 20; ++i) {
      const QRegularExpression call(QStringLiteral("\\bL%1\\b").arg(i));
      QVERIFY2(first.contains(call) == (i <= 10), qPrintable(QStringLiteral("L%1").arg(i)));
      QVERIFY2(second.contains(call) == (i > 10), qPrintable(QStringLiteral("L%1").arg(i)));
    }
  }

  void aGroupOfQsosSharesOneLabel() {
    SaveQsos({"K1ABC", "K1ABC", "W2XYZ"});
    WriteTemplate("multi.qsl", "QSOs Per Card=3\r\n**END**\r\n");
    const Run r =
        RunCarteo(work.path(), {QStringLiteral("--export-labels"), "multi.pdf", "multi.qsl"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString pdf = work.filePath(QStringLiteral("multi.pdf"));
    QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString first = PageText(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("R1")) && first.contains(QStringLiteral("R2")) &&
                 !first.contains(QStringLiteral("R3")),
             qPrintable(first));
    QVERIFY(PageText(pdf, 2).contains(QStringLiteral("W2XYZ")));
  }

  void sheetListAndRefusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("withQsos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("sheet list") << QStringList{"--sheet", "list"} << false << 0
                                << "a4-2x7       A4, 2 x 7 labels of 38.1 x 99.1 mm";
    QTest::newRow("sheet list as the usage shows it")
        << QStringList{"out.pdf", "--sheet", "list"} << true << 0
        << "a4-2x7       A4, 2 x 7 labels of 38.1 x 99.1 mm";
    QTest::newRow("empty list") << QStringList{"out.pdf"} << false << 1
                                << "carteo: no labels to print: the QSO list is empty";
    QTest::newRow("unknown sheet")
        << QStringList{"out.pdf", "--sheet", "avery"} << true << 2
        << "carteo: no label sheet is named avery; carteo --export-labels --sheet list shows them";
    QTest::newRow("start past the sheet")
        << QStringList{"out.pdf", "--sheet", "letter-2x10", "--start", "21"} << true << 2
        << "carteo: --start must be 1 to 20 on label sheet letter-2x10";
    QTest::newRow("wide labels on a narrow sheet")
        << QStringList{"out.pdf", "wide.qsl", "--sheet", "letter-2x10"} << true << 2
        << "carteo: the 24 x 102 mm labels of the template don't fit on label sheet letter-2x10 "
           "(25.4 x 101.6 mm)";
    QTest::newRow("no output") << QStringList{} << true << 2
                               << "usage: carteo --export-labels OUT.pdf [TEMPLATE.qsl]";
  }
  void sheetListAndRefusals() {
    QFETCH(QStringList, args);
    QFETCH(bool, withQsos);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFile::remove(work.filePath(QString::fromLatin1(kCacheFileName)));
    if (withQsos) SaveQsos({"L1"});
    WriteTemplate("wide.qsl", "Block Label=2\r\n**END**\r\n");
    const Run r = RunCarteo(work.path(), QStringList{QStringLiteral("--export-labels")} + args);
    QCOMPARE(r.status, status);
    QVERIFY2((r.out + r.err).contains(said), qPrintable(r.out + r.err));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("out.pdf"))));
  }
};

QTEST_GUILESS_MAIN(LabelExportTest)
#include "label_export_test.moc"
