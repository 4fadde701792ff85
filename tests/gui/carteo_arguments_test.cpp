// Runs the built program with the argument lists a user or a script types, on Qt's offscreen
// platform: what needs no window must end by itself, so a window opened by mistake fails the case
// at its time limit instead of hanging the test. Also checks that the manual page names the same
// switches and commands as the usage.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "app/program_args.h"
#include "support/gui_test_support.h"

namespace {

using carteo::BatchCommand;
using carteo::CommandUsage;
using carteo::UnknownOptionText;
using carteo::UsageText;

struct Run {
  int status = -1;
  QString out;
  QString err;
};

QProcessEnvironment Offscreen() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

const QByteArray kCard = "**END**\r\n";

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The switches and commands named in some lines: words that begin with "-" or "--" and a letter,
// and "--" alone.
QSet<QString> OptionsIn(const QStringList& lines) {
  static const QRegularExpression option(
      QStringLiteral(R"((?:^|[\s\[\]|,"])(--?[A-Za-z][A-Za-z-]*|--)(?=$|[\s\[\]|,"]))"));
  QSet<QString> found;
  for (const QString& line : lines) {
    for (const auto& m : option.globalMatch(line)) found.insert(m.captured(1));
  }
  return found;
}

// The item column of the usage: rows that start with an option, and their continuation lines.
QStringList UsageItems(const QString& usage) {
  static const QRegularExpression row(QStringLiteral(R"(^(  |    )[-\[])"));
  static const QRegularExpression gap(QStringLiteral(R"(\s{2,})"));
  QStringList items;
  for (const QString& line : usage.split(QLatin1Char('\n'))) {
    if (row.match(line).hasMatch()) items << line.trimmed().split(gap).first();
  }
  return items;
}

// The tagged paragraphs' tags of a manual page, with the escapes that matter here undone.
QStringList ManPageItems(const QString& page) {
  static const QRegularExpression font(QStringLiteral(R"(\\f[BIRP])"));
  QStringList items;
  const QStringList lines = page.split(QLatin1Char('\n'));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i - 1] != QLatin1String(".TP") && lines[i - 1] != QLatin1String(".TQ")) continue;
    QString tag = lines[i];
    tag.replace(QLatin1String("\\-"), QLatin1String("-")).remove(font);
    tag.remove(QLatin1String("\\%")).remove(QLatin1String("\\&"));
    items << tag;
  }
  return items;
}

}  // namespace

class CarteoArguments : public QObject {
  Q_OBJECT

  static Run Carteo(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(Offscreen());
    p.start(QStringLiteral(CARTEO_BINARY), args);
    Run r;
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
      r.err = QStringLiteral("did not end: it opened a window?");
      return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }

 private slots:
  void initTestCase() {
    // A template whose name looks like an option.
    QFile card(QStringLiteral("--help"));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write(kCard);
  }

  void endsWithoutAWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // Standard output and error; a null string is not checked.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = Text(UsageText());
    const QString none = QStringLiteral("");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << usage << none;
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << 0 << usage << none;
    QTest::newRow("help after switches and a template")
        << QStringList{QStringLiteral("-Embedding"), QStringLiteral("card.qsl"),
                       QStringLiteral("--help")}
        << 0 << usage << none;
    QTest::newRow("a command asked for help")
        << QStringList{QStringLiteral("--export-pdf"), QStringLiteral("--help")} << 0 << usage
        << none;
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("carteo " CARTEO_VERSION "\n") << none;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 2 << none
                                    << Text(UnknownOptionText("--bogus"));
    QTest::newRow("unknown option after the print switch")
        << QStringList{QStringLiteral("-p"), QStringLiteral("card.qsl"),
                       QStringLiteral("--verbose=1")}
        << 2 << none << Text(UnknownOptionText("--verbose=1"));
    QTest::newRow("a command after a template")
        << QStringList{QStringLiteral("card.qsl"), QStringLiteral("--list")} << 2 << none
        << Text(UnknownOptionText("--list"));
    QTest::newRow("send without a file") << QStringList{QStringLiteral("--send")} << 2 << none
                                         << Text(CommandUsage(BatchCommand::kSend));
    QTest::newRow("list with an argument")
        << QStringList{QStringLiteral("--list"), QStringLiteral("all")} << 2 << none
        << Text(CommandUsage(BatchCommand::kList));
    QTest::newRow("default card with an argument")
        << QStringList{QStringLiteral("--print-default-card"), QStringLiteral("x")} << 2 << none
        << Text(CommandUsage(BatchCommand::kPrintDefaultCard));
    QTest::newRow("the empty QSO list")
        << QStringList{QStringLiteral("--list")} << 0 << none << none;
    QTest::newRow("unregister") << QStringList{QStringLiteral("-Unregister")} << 0 << QString()
                                << QString();
  }

  void endsWithoutAWindow() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = Carteo(args);
    QVERIFY2(r.status == status,
             qPrintable(QStringLiteral("status %1: %2").arg(r.status).arg(r.err)));
    if (!out.isNull()) QCOMPARE(r.out, out);
    if (!err.isNull()) QCOMPARE(r.err, err);
    // No option was taken for the name of a file to write.
    QFile card(QStringLiteral("--help"));
    QVERIFY(card.open(QIODevice::ReadOnly));
    QCOMPARE(card.readAll(), kCard);
  }

  void afterTwoDashesAnOptionIsAFileName() {
    QProcess p;
    p.setProcessEnvironment(Offscreen());
    p.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--"), QStringLiteral("--help")});
    // The window with the template "--help" stays open until it is closed.
    QVERIFY(!p.waitForFinished(3000));
    p.kill();
    p.waitForFinished();
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
  }

  void manPageNamesTheSwitchesAndCommandsOfTheUsage() {
    QFile page(QStringLiteral(CARTEO_MAN_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QSet<QString> inUsage = OptionsIn(UsageItems(Text(UsageText())));
    const QSet<QString> inPage = OptionsIn(ManPageItems(QString::fromUtf8(page.readAll())));
    QVERIFY(inUsage.contains(QStringLiteral("--export-pdf")));
    QVERIFY(inUsage.contains(QStringLiteral("-Unregserver")));
    QVERIFY(inUsage.contains(QStringLiteral("--")));
    QStringList named(inPage.begin(), inPage.end());
    QStringList usage(inUsage.begin(), inUsage.end());
    named.sort();
    usage.sort();
    QCOMPARE(named, usage);
  }
};

CARTEO_GUI_TEST_MAIN(CarteoArguments)
#include "carteo_arguments_test.moc"
