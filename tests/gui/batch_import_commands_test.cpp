// Runs carteo --import, --list and --clear on the import fixtures in a fresh working directory with
// a profile of its own, as a user's script would.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Each slot runs the binary in dir_ through Carteo, and init resets the state between cases. The
// list lives in dir_ and carries over from one command to the next within a case, so later
// commands see what earlier imports stored.
class BatchImportCommands : public QObject {
  Q_OBJECT

 private:
  // status stays -1 when the process does not finish within the timeout or does not exit normally;
  // out and err hold stdout and stderr split into lines by Lines.
  struct Run {
    int status = -1;
    QStringList out;
    QStringList err;
  };

  // One temporary directory for the whole object: it is the child's working directory, its HOME
  // and the root of its config folder, and it holds the files that cases write themselves.
  QTemporaryDir dir_;

  static QString Fixture(const QString& name) {
    // CARTEO_TEST_DATA must be a string literal, since it is pasted onto "/import/" by literal
    // concatenation.
    return QStringLiteral(CARTEO_TEST_DATA "/import/") + name;
  }

  static QStringList Lines(const QByteArray& bytes) {
    QStringList lines = QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'));
    // Output ending in a newline would leave an empty last element, so "a\nb\n" gives {"a","b"};
    // empty output gives {""}, which becomes an empty list, and the isEmpty checks rely on that.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  Run Carteo(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir_.path());
    // The display variables are dropped so the batch commands must work with no display to connect
    // to.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CARTEO_BINARY), args);
    Run r;
    // On the 60 second timeout the Run keeps status -1 and no output, so every status comparison
    // fails.
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = Lines(p.readAllStandardOutput());
    r.err = Lines(p.readAllStandardError());
    return r;
  }

  QStringList List() {
    const Run r = Carteo({QStringLiteral("--list")});
    // QCOMPARE returns from the function it is in, and this function returns a QStringList, so the
    // check runs inside a void lambda; a failure is still recorded and the output is returned
    // anyway.
    [&] { QCOMPARE(r.status, 0); }();
    return r.out;
  }

  QString Setting(const QString& key) {
    // The INI file is read straight from disk, with every key under the Settings group; a missing
    // key gives an empty string.
    QSettings s(dir_.filePath(QStringLiteral("config/Quorvale/Carteo.ini")), QSettings::IniFormat);
    return s.value(QStringLiteral("Settings/") + key).toString();
  }

 private slots:
  // Every case starts with an empty list and an empty profile.
  void init() {
    QVERIFY(dir_.isValid());
    // Deleting the profile folder also succeeds when it does not exist, as in the first case.
    QVERIFY(QDir(dir_.filePath(QStringLiteral("config"))).removeRecursively());
    // --clear empties the list that an earlier case left in the shared directory.
    QCOMPARE(Carteo({QStringLiteral("--clear")}).status, 0);
  }

  void adifWithTheImportersValues() {
    const QString file = Fixture(QStringLiteral("adif_crlf.adi"));
    const Run r = Carteo({QStringLiteral("--import"), QStringLiteral("adif"), file});
    QCOMPARE(r.status, 0);
    // The count line is printed when it changes, not once more for every record read.
    // DL1XY was sent its card already: the importer's 'N' leaves it out.
    QCOMPARE(r.out, (QStringList{file, QStringLiteral("1 QSOs in memory."),
                                 QStringLiteral("2 QSOs in memory."),
                                 QStringLiteral("1 records were left out by the filter.")}));
    QVERIFY(r.err.isEmpty());
    QCOMPARE(List(), (QStringList{QStringLiteral("K1ABC\t15-Mar-02\t12:35\t14.025 CW\t100\t599"),
                                  QStringLiteral("W1AW\t16-Mar-02\t09:05\t40M SSB\t \t59")}));
    // The import remembers the folder of the file it read, not the file itself.
    QCOMPARE(Setting(QStringLiteral("DirectoryADI")), QStringLiteral(CARTEO_TEST_DATA "/import"));
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("CarteoSavedQSOCache.bin"))));
    // The profile holds every value already: a second import from that folder leaves the file be.
    const QString ini = dir_.filePath(QStringLiteral("config/Quorvale/Carteo.ini"));
    // The inode and the nanosecond modification time would both change if the settings were
    // written again, whether in place or through a replacement file.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &before), 0);
    QCOMPARE(Carteo({QStringLiteral("--import"), QStringLiteral("adif"), file}).status, 0);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  }

  void adifOptions() {
    const Run r =
        Carteo({QStringLiteral("--import"), QStringLiteral("adif"),
                Fixture(QStringLiteral("adif_crlf.adi")), QStringLiteral("--sent"),
                QStringLiteral("any"), QStringLiteral("--after"), QStringLiteral("20020316"),
                QStringLiteral("--range"), QStringLiteral("2-5")});
    QCOMPARE(r.status, 0);
    // With --sent any, --after 20020316 and --range 2-5 together, one record from the fixture
    // passes.
    QCOMPARE(List(), QStringList{QStringLiteral("DL1XY\t17-Mar-02\t24:00\t7.015 CW\t \t579")});
  }

  void importsAppendToTheCachedListWithoutDoubles() {
    const QStringList args{QStringLiteral("--import"), QStringLiteral("yplog"),
                           Fixture(QStringLiteral("yplog_crlf.txt"))};
    Run r = Carteo(args);
    QCOMPARE(r.status, 0);
    // The last line, read twice, is the same QSO: neither stored again nor counted as skipped.
    QCOMPARE(r.out.mid(1),
             (QStringList{QStringLiteral("  1 QSOs in file."), QStringLiteral("  2 QSOs in file."),
                          QStringLiteral("  3 QSOs in file.")}));
    r = Carteo(args);
    QCOMPARE(r.status, 0);
    // mid(1) skips the first output line; on the second run all three QSOs match listed ones, so
    // no "in file" lines appear.
    QCOMPARE(r.out.mid(1), QStringList{QStringLiteral("3 QSOs already in the list were skipped.")});
    QCOMPARE(List().size(), 3);
    // Another log's QSOs are appended behind them.
    r = Carteo({QStringLiteral("--import"), QStringLiteral("adif"),
                Fixture(QStringLiteral("adif_crlf.adi"))});
    // The ADIF fixture passes two QSOs (see the first case), and they come on top of the three
    // cached ones: 3 + 2 = 5.
    QVERIFY(r.out.contains(QStringLiteral("5 QSOs in memory.")));
    QCOMPARE(List().size(), 5);
  }

  void adifQslSentRAndQTodaysDatesAndSubmodes() {
    const QString log = dir_.filePath(QStringLiteral("today.adi"));
    QFile out(log);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A1 (20250101, sent R) and B2 (20250102, sent Q) are on or after the --after date; C3
    // (20241231, sent R) is before it and is never imported.
    out.write(
        "<EOH>\n"
        "<CALL:2>A1<QSO_DATE:8>20250101<BAND:3>20M<MODE:4>MFSK<SUBMODE:3>FT4"
        "<QSL_SENT:1>R<EOR>\n"
        "<CALL:2>B2<QSO_DATE:8>20250102<BAND:3>20M<MODE:3>SSB<SUBMODE:3>USB"
        "<QSL_SENT:1>Q<EOR>\n"
        "<CALL:2>C3<QSO_DATE:8>20241231<BAND:3>20M<MODE:2>CW<QSL_SENT:1>R<EOR>\n");
    out.close();
    const auto import = [&](const char* sent) {
      return Carteo({QStringLiteral("--import"), QStringLiteral("adif"), log,
                     QStringLiteral("--sent"), QString::fromLatin1(sent), QStringLiteral("--after"),
                     QStringLiteral("20250101")});
    };
    QCOMPARE(import("R").status, 0);
    // With --sent R, only A1 passes; C3 also has R but fails the date.
    QCOMPARE(List(), QStringList{QStringLiteral("A1\t1-Jan-25\t\t20M FT4\t \t")});
    QCOMPARE(import("Q").status, 0);
    QCOMPARE(List().last(), QStringLiteral("B2\t2-Jan-25\t\t20M SSB\t \t"));
    // With --sent any, A1 and B2 match listed QSOs and are counted as skipped, C3 is still
    // filtered out by date, and the list stays at 2.
    const Run again = import("any");
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out.last(), QStringLiteral("2 QSOs already in the list were skipped."));
    QCOMPARE(List().size(), 2);
  }

  // A log long enough to be read on every core: the QSOs that pass lie in its first, middle and
  // last records, and come out in file order, each counted once.
  void aLongAdifLogGivesItsQsosInFileOrder() {
    const QString path = dir_.filePath(QStringLiteral("long.adi"));
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("Long log\r\n<EOH>\r\n");
    constexpr int kRecords = 80000;
    for (int i = 0; i < kRecords; ++i) {
      // Only records 0, 40000 and 79999 get the 2003 date, so they are the only ones after the
      // --after date.
      const bool recent = i == 0 || i == kRecords / 2 || i == kRecords - 1;
      // i % 100000 is just i here, since i < 80000; padding it to five digits makes every call "K"
      // plus five characters, which fits the length 6 in the tag.
      log.write(QStringLiteral("<CALL:6>K%1 <QSO_DATE:8>%2 <COMMENT:60>%3 <EOR>\r\n")
                    .arg(i % 100000, 5, 10, QLatin1Char('0'))
                    .arg(recent ? QStringLiteral("20030101") : QStringLiteral("20020101"))
                    .arg(QString(60, QLatin1Char('x')))
                    .toLatin1());
    }
    log.close();
    // Each record is 15 + 21 + 73 + 7 = 116 bytes, so 80000 records give about 9.28 MB, above 8 <<
    // 20 = 8,388,608 bytes.
    QVERIFY(log.size() > 8 << 20);
    const Run r =
        Carteo({QStringLiteral("--import"), QStringLiteral("adif"), path, QStringLiteral("--sent"),
                QStringLiteral("any"), QStringLiteral("--after"), QStringLiteral("20030101")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out,
             (QStringList{path, QStringLiteral("1 QSOs in memory."),
                          QStringLiteral("2 QSOs in memory."), QStringLiteral("3 QSOs in memory."),
                          QStringLiteral("79997 records were left out by the filter.")}));
    QCOMPARE(List(), (QStringList{QStringLiteral("K00000\t1-Jan-03\t\t \t \t"),
                                  QStringLiteral("K40000\t1-Jan-03\t\t \t \t"),
                                  QStringLiteral("K79999\t1-Jan-03\t\t \t \t")}));
  }

  void trStopsAtAThousand() {
    const Run r = Carteo({QStringLiteral("--import"), QStringLiteral("tr"),
                          Fixture(QStringLiteral("tr_1200_labels.txt"))});
    QCOMPARE(r.status, 0);
    // The fixture has more than 1000 records, but the list holds 1000 at most.
    QCOMPARE(r.out.last(), QStringLiteral("1000 QSOs in memory."));
    const QStringList list = List();
    QCOMPARE(list.size(), 1000);
    QCOMPARE(list.first(), QStringLiteral("K0T0000\t15-Mar-02\t0000\t20mtr CW\t \t599"));
  }

  void logEqf() {
    const Run r = Carteo({QStringLiteral("--import"), QStringLiteral("eqf"),
                          Fixture(QStringLiteral("logeqf_lf.log"))});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.last(), QStringLiteral("3 QSOs in memory."));
    QCOMPARE(List().size(), 3);
  }

  void errorMessagesGoToStandardError() {
    Run r = Carteo({QStringLiteral("--import"), QStringLiteral("yplog"),
                    Fixture(QStringLiteral("yplog_not_a_header.txt"))});
    // Status 1 means the command failed on its input; usage errors give 2 (see usageErrors).
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringList{QStringLiteral("File is not a YPLog label file.")});
    // A rejected file leaves the folder unremembered, so the key stays empty.
    QCOMPARE(Setting(QStringLiteral("DirectoryYPLog")), QString());

    // What was stored before the error stays in the list.
    r = Carteo({QStringLiteral("--import"), QStringLiteral("adif"),
                Fixture(QStringLiteral("adif_truncated_value.adi")), QStringLiteral("--sent"),
                QStringLiteral("any")});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringList{QStringLiteral("Bad or corrupted ADI file (2)")});
    // The record read before the truncated value stays in the list after the command fails.
    QCOMPARE(List(), QStringList{QStringLiteral("K1ABC\t\t\t CW\t \t")});
  }

  void aMissingFileIsAnError() {
    const Run r = Carteo({QStringLiteral("--import"), QStringLiteral("tr"),
                          dir_.filePath(QStringLiteral("missing.txt"))});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err.size(), 1);
    // Only the prefix is checked, since the rest of the message depends on the path.
    QVERIFY(r.err.first().startsWith(QStringLiteral("Can't open ")));
  }

  // Each row is a bad command line that must be rejected with status 2.
  void usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    const QString file = Fixture(QStringLiteral("adif_crlf.adi"));
    QTest::newRow("no file") << QStringList{QStringLiteral("--import"), QStringLiteral("adif")};
    QTest::newRow("unknown format")
        << QStringList{QStringLiteral("--import"), QStringLiteral("csv"), file};
    QTest::newRow("options of another format")
        << QStringList{QStringLiteral("--import"), QStringLiteral("tr"), file,
                       QStringLiteral("--sent"), QStringLiteral("any")};
    QTest::newRow("bad date") << QStringList{QStringLiteral("--import"), QStringLiteral("adif"),
                                             file, QStringLiteral("--after"),
                                             QStringLiteral("20021301")};
    QTest::newRow("a year before 1980")
        << QStringList{QStringLiteral("--import"), QStringLiteral("adif"), file,
                       QStringLiteral("--after"), QStringLiteral("19791231")};
    QTest::newRow("a year after 2099")
        << QStringList{QStringLiteral("--import"), QStringLiteral("adif"), file,
                       QStringLiteral("--after"), QStringLiteral("21000101")};
    QTest::newRow("a choice in lower case")
        << QStringList{QStringLiteral("--import"), QStringLiteral("adif"), file,
                       QStringLiteral("--sent"), QStringLiteral("q")};
    QTest::newRow("bad range") << QStringList{QStringLiteral("--import"), QStringLiteral("adif"),
                                              file, QStringLiteral("--range"),
                                              QStringLiteral("5-4")};
    QTest::newRow("bad choice") << QStringList{QStringLiteral("--import"), QStringLiteral("adif"),
                                               file, QStringLiteral("--sent"), QStringLiteral("y")};
    QTest::newRow("option without value") << QStringList{
        QStringLiteral("--import"), QStringLiteral("adif"), file, QStringLiteral("--sent")};
  }

  void usageErrors() {
    QFETCH(QStringList, args);
    const Run r = Carteo(args);
    QCOMPARE(r.status, 2);
    // A rejected command line stores nothing, so the list that init emptied stays empty.
    QVERIFY(List().isEmpty());
  }

  void clearEmptiesTheList() {
    QCOMPARE(Carteo({QStringLiteral("--import"), QStringLiteral("adif"),
                     Fixture(QStringLiteral("adif_no_header.adi"))})
                 .status,
             0);
    // A file without a header still yields its two QSOs.
    QCOMPARE(List().size(), 2);
    QCOMPARE(Carteo({QStringLiteral("--clear")}).status, 0);
    // --clear deletes the cache file rather than writing an empty one.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("CarteoSavedQSOCache.bin"))));
    QVERIFY(List().isEmpty());
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(BatchImportCommands)
#include "batch_import_commands_test.moc"
