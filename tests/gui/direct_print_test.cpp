// Direct printing (-p, -pt) with no one at the screen: the program runs on Qt's offscreen
// platform, as from a print server or a cron job, and must end by itself, with its messages on
// standard error and the QSO list as it was. A case that waits for an answer fails at its time
// limit instead of hanging the test. The program sees no print server, so no printer, whatever
// the machine has: printing through a real queue is the cups_print test's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "formats/qso_cache.h"
#include "model/settings.h"
#include "support/gui_test_support.h"
#include "support/numbered.h"

using namespace carteo;

class DirectPrintTest : public QObject {
  Q_OBJECT

  struct Run {
    int status = -1;
    QString out;
    QString err;
  };

  QTemporaryDir work_;

  Run Carteo(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PRINTER", "LPDEST"}) env.remove(name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), work_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work_.filePath(QStringLiteral("config")));
    // A print server that isn't there: no printer, not even a default one.
    env.insert(QStringLiteral("CUPS_SERVER"), work_.filePath(QStringLiteral("no-cups.sock")));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work_.path());
    p.start(QStringLiteral(CARTEO_BINARY), args);
    Run r;
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
      r.err = QStringLiteral("did not end: it waits for an answer no one can give");
      return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }

  int SavedQsos() {
    auto list = std::make_unique<QsoList>();
    LoadQsoCacheIfEmpty(*list, work_.filePath(QString::fromLatin1(kCacheFileName)).toStdString());
    return list->Count();
  }

 private slots:
  void init() {
    QVERIFY(work_.isValid());
    auto list = std::make_unique<QsoList>();
    for (int i = 1; i <= 5; ++i) {
      QVERIFY(list->Append(
          {testing::Numbered("P", i), "5-Mar-02", "12:34", "14.025 CW", "100", "599"}));
    }
    QVERIFY(SaveQsoCache(*list, work_.filePath(QString::fromLatin1(kCacheFileName)).toStdString()));
    QFile card(work_.filePath(QStringLiteral("card.qsl")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write("Num Cards=2\r\n**END**\r\n");
  }

  void endsWithoutAPersonAndKeepsTheList_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("-p, no default printer") << QStringList{"-p", "card.qsl"} << 1
                                            << "carteo: There is no default printer to print on.\n";
    QTest::newRow("-pt, no such printer")
        << QStringList{"-pt", "card.qsl", "Carteo Test Printer"} << 1
        << "carteo: There is no printer named Carteo Test Printer.\n";
    QTest::newRow("-pt --remove-printed, no such printer")
        << QStringList{"-pt", "card.qsl", "Carteo Test Printer", "--remove-printed"} << 1
        << "carteo: There is no printer named Carteo Test Printer.\n";
    QTest::newRow("both switches")
        << QStringList{"--remove-printed", "-p", "card.qsl", "--keep-printed"} << 2
        << "carteo: --remove-printed and --keep-printed can't be given together\n";
    QTest::newRow("a template that can't be read")
        << QStringList{"-p", "no-such-card.qsl", "--keep-printed"} << 1 << QString();
  }
  void endsWithoutAPersonAndKeepsTheList() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const Run r = Carteo(args);
    QVERIFY2(r.status == status,
             qPrintable(QStringLiteral("status %1: %2").arg(r.status).arg(r.err)));
    if (said.isNull()) {
      QVERIFY2(r.err.startsWith(QLatin1String("carteo: ")), qPrintable(r.err));
    } else {
      QCOMPARE(r.err, said);
    }
    QCOMPARE(SavedQsos(), 5);
  }
};

CARTEO_GUI_TEST_MAIN(DirectPrintTest)
#include "direct_print_test.moc"
