// The program's own writes when the disk fills up: its batch commands run with a file size limit
// (SIGXFSZ ignored, so writes fail with EFBIG as on a full disk), from a few bytes to one byte
// short of the file, and on a small tmpfs with less room than the file needs. The PDF, the PNG
// pages, the labels, the ADIF file, the cache file and the settings file that were there before
// stay as they were, no export is left half written, no QSO leaves the list, and the command fails
// saying which file and why.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>

#include <sys/resource.h>

class BatchWriteFaults : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int status = -1;
    QString out;
    QString err;
  };

  QTemporaryDir dir_;

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // `room`: the bytes a file may grow to.
  Run CarteoOnAFullDisk(const QStringList& args, rlim_t room = 16) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([room] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(CARTEO_BINARY), args);
    return Finish(p);
  }

  static Run Finish(QProcess& p) {
    Run r;
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }

  // The cache file of `n` QSOs of different stations, as another program writes it.
  static QByteArray QsoCache(int n) {
    QByteArray cache;
    for (int shift = 0; shift < 32; shift += 8) cache += static_cast<char>((n >> shift) & 0xff);
    for (int i = 0; i < n; ++i) {
      for (const QByteArray& field :
           {"K" + QByteArray::number(i), QByteArray("5-Mar-02"), QByteArray("12:34"),
            QByteArray("14.025 CW"), QByteArray("100"), QByteArray("599")}) {
        cache += field.leftJustified(20, '\0');
      }
    }
    return cache;
  }

  // How many QSOs the list of the working folder holds.
  int ListedQsos() {
    const Run r = CarteoOnAFullDisk({QStringLiteral("--list")}, RLIM_INFINITY);
    return r.status == 0 ? static_cast<int>(r.out.count(QLatin1Char('\n'))) : -1;
  }

  // The size of the largest file in the working folder whose name starts with `stem`.
  qint64 LargestFile(const QString& stem) {
    qint64 largest = 0;
    for (const QFileInfo& f : QDir(dir_.path()).entryInfoList(QDir::Files)) {
      if (f.fileName().startsWith(stem)) largest = std::max(largest, f.size());
    }
    return largest;
  }

  void Put(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
  }

  QByteArray Get(const QString& name) {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }

  // Nothing but what was there before: no temporary file left beside the targets. The QSO store
  // (CarteoQSOs.sqlite and its journal files) is not the export's.
  void ExpectOnly(const QStringList& names) {
    QStringList entries = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    entries.removeIf(
        [](const QString& e) { return e.startsWith(QStringLiteral("CarteoQSOs.sqlite")); });
    entries.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(entries, expected);
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir(dir_.path()).removeRecursively());
    QVERIFY(QDir().mkpath(dir_.path()));
  }

  void aPdfExportKeepsThePreviousPdf() {
    const QByteArray previous("%PDF-1.4 the previous export, longer than the limit\n");
    Put(QStringLiteral("out.pdf"), previous);
    const Run r = CarteoOnAFullDisk({QStringLiteral("--export-pdf"), QStringLiteral("out.pdf")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QLatin1String("Cannot write")), qPrintable(r.err));
    QCOMPARE(Get(QStringLiteral("out.pdf")), previous);
    ExpectOnly({QStringLiteral("out.pdf")});
  }

  void aPngExportKeepsThePreviousPagesWholeAndSaysWhy() {
    // Three pages before; the new export of 40 pages fails on its first, while pages after it
    // are still being drawn.
    const QStringList pages = {QStringLiteral("p-1.png"), QStringLiteral("p-2.png"),
                               QStringLiteral("p-3.png")};
    for (const QString& page : pages) Put(page, "previous " + page.toLatin1());
    QByteArray cache("\x50\x00\x00\x00", 4);
    for (int i = 0; i < 80; ++i) cache += ("K" + QByteArray::number(i)).leftJustified(120, '\0');
    Put(QStringLiteral("CarteoSavedQSOCache.bin"), cache);
    const Run r = CarteoOnAFullDisk({QStringLiteral("--export-png"), QStringLiteral("p")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QLatin1String("Cannot write p-1.png: File too large")),
             qPrintable(r.err));
    for (const QString& page : pages) QCOMPARE(Get(page), "previous " + page.toLatin1());
    ExpectOnly(pages + QStringList{QStringLiteral("CarteoSavedQSOCache.bin")});
  }

  void anImportKeepsThePreviousCacheFileAndSettings() {
    QByteArray cache("\x01\x00\x00\x00", 4);
    cache += QByteArray("OLD1").leftJustified(120, '\0');
    Put(QStringLiteral("CarteoSavedQSOCache.bin"), cache);
    const QByteArray settings("[Settings]\nDirectoryADI=/the/previous/folder\n");
    Put(QStringLiteral("config/Quorvale/Carteo.ini"), settings);

    const Run r = CarteoOnAFullDisk({QStringLiteral("--import"), QStringLiteral("adif"),
                                     QStringLiteral(CARTEO_TEST_DATA "/import/adif_crlf.adi")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QLatin1String("Can't write CarteoQSOs.sqlite: File too large")),
             qPrintable(r.err));
    QCOMPARE(Get(QStringLiteral("CarteoSavedQSOCache.bin")), cache);
    QCOMPARE(Get(QStringLiteral("config/Quorvale/Carteo.ini")), settings);
    ExpectOnly({QStringLiteral("CarteoSavedQSOCache.bin")});
    QCOMPARE(QDir(Path(QStringLiteral("config/Quorvale"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Carteo.ini")});
  }

  // The import itself succeeds and is kept; only the folder is not remembered, which a warning
  // says. (The store's files need more room than the settings, so a full disk fails the import
  // first; a file in place of the settings' folder fails the settings alone.)
  void anImportWhoseSettingsCantBeWrittenWarns() {
    const QString ini = QStringLiteral("config/Quorvale/Carteo.ini");
    const QByteArray settings("[Settings]\nDirectoryADI=/the/previous/folder\n");
    Put(QStringLiteral("config/Quorvale"), settings);
    const Run r = CarteoOnAFullDisk({QStringLiteral("--import"), QStringLiteral("adif"),
                                     QStringLiteral(CARTEO_TEST_DATA "/import/adif_crlf.adi")},
                                    static_cast<rlim_t>(RLIM_INFINITY));
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QStringLiteral("Warning: can't write the settings to %1; the folder is not "
                                   "remembered.\n")
                        .arg(Path(ini)));
    QCOMPARE(QFileInfo(Path(QStringLiteral("CarteoSavedQSOCache.bin"))).size(), 4 + 2 * 120);
    QCOMPARE(Get(QStringLiteral("config/Quorvale")), settings);
  }

  // Every export, its file cut at each stage: before its first byte, after it, half way and one
  // byte short. A PDF of 75 QSOs is drawn by several writers and joined where the machine has
  // several cores.
  void anExportCutAtAnyByteLeavesNoFileAndEveryQso_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("qsos");
    QTest::newRow("joined PDF") << QStringList{"--export-pdf", "cards.pdf", "--remove-printed"}
                                << "cards.pdf" << 75;
    QTest::newRow("PDF") << QStringList{"--export-pdf", "one.pdf", "--remove-printed"} << "one.pdf"
                         << 3;
    QTest::newRow("PNG") << QStringList{"--export-png", "page"} << "page-" << 3;
    QTest::newRow("labels") << QStringList{"--export-labels", "labels.pdf"} << "labels.pdf" << 3;
    QTest::newRow("ADIF") << QStringList{"--export-adif", "log.adi"} << "log.adi" << 3;
  }
  void anExportCutAtAnyByteLeavesNoFileAndEveryQso() {
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(int, qsos);
    const QString cacheName = QStringLiteral("CarteoSavedQSOCache.bin");
    Put(cacheName, QsoCache(qsos));
    QCOMPARE(ListedQsos(), qsos);
    // The export's size, written once in full without taking anything off the list.
    QStringList measure = args;
    measure.removeAll(QStringLiteral("--remove-printed"));
    QCOMPARE(CarteoOnAFullDisk(measure, RLIM_INFINITY).status, 0);
    const qint64 size = LargestFile(file);
    QVERIFY(size > 2);
    for (const QString& f : QDir(dir_.path()).entryList({file + QLatin1Char('*')}, QDir::Files)) {
      QVERIFY(QFile::remove(Path(f)));
    }
    for (const qint64 room : {qint64(0), qint64(1), size / 2, size - 1}) {
      const Run r = CarteoOnAFullDisk(args, static_cast<rlim_t>(room));
      const QString where = QStringLiteral("room %1 of %2: %3").arg(room).arg(size).arg(r.err);
      QVERIFY2(r.status == 1, qPrintable(where));
      QVERIFY2(r.err.contains(QStringLiteral("annot write ") + file), qPrintable(where));
      QVERIFY2(r.err.contains(QLatin1String(": File too large")), qPrintable(where));
      ExpectOnly({cacheName});
      QCOMPARE(ListedQsos(), qsos);
    }
  }

  // A joined PDF of 75 QSOs written to a small tmpfs (mounted in a mount namespace of its own)
  // with less room than the file needs.
  void aJoinedPdfOnASmallFileSystem() {
    Put(QStringLiteral("CarteoSavedQSOCache.bin"), QsoCache(75));
    QCOMPARE(ListedQsos(), 75);
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("small")));
    QCOMPARE(CarteoOnAFullDisk({QStringLiteral("--export-pdf"), QStringLiteral("full.pdf")},
                               RLIM_INFINITY)
                 .status,
             0);
    const qint64 size = QFileInfo(Path(QStringLiteral("full.pdf"))).size();
    QVERIFY(QFile::remove(Path(QStringLiteral("full.pdf"))));
    // The file system's room in whole pages of 4 KiB, from one page to one page short.
    for (const qint64 room : {qint64(4096), size / 4, size / 2, size - 4096}) {
      QProcess p;
      p.setWorkingDirectory(dir_.path());
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
      env.insert(QStringLiteral("HOME"), dir_.path());
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      p.setProcessEnvironment(env);
      p.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
               QStringLiteral("sh"), QStringLiteral("-c"),
               QStringLiteral("mount -t tmpfs -o size=%1 carteo-test small 2>/dev/null || exit 77\n"
                              "\"$@\"; status=$?; echo \"left:$(ls -A small)\"; exit $status")
                   .arg(room),
               QStringLiteral("sh"), QStringLiteral(CARTEO_BINARY), QStringLiteral("--export-pdf"),
               QStringLiteral("small/cards.pdf"), QStringLiteral("--remove-printed")});
      const Run r = Finish(p);
      if (r.status == 77 || p.error() == QProcess::FailedToStart) {
        QSKIP("no tmpfs can be mounted here (it needs root and unshare)");
      }
      const QString where = QStringLiteral("room %1 of %2: %3").arg(room).arg(size).arg(r.err);
      QVERIFY2(r.status == 1, qPrintable(where));
      QVERIFY2(
          r.err.contains(QLatin1String("Cannot write small/cards.pdf: No space left on device")),
          qPrintable(where));
      QVERIFY2(r.out.endsWith(QLatin1String("left:\n")), qPrintable(r.out));
      QCOMPARE(ListedQsos(), 75);
    }
  }
};

QTEST_GUILESS_MAIN(BatchWriteFaults)
#include "batch_write_faults_test.moc"
