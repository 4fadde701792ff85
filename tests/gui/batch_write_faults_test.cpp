// The program's own writes when the disk fills up: its batch commands run with a file size limit
// of a few bytes (SIGXFSZ ignored, so writes fail with EFBIG as on a full disk). The PDF, the PNG
// pages, the cache file and the settings file that were there before stay as they were, and the
// command fails saying why.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include <sys/resource.h>

class BatchWriteFaults : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int status = -1;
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
    Run r;
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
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
};

QTEST_GUILESS_MAIN(BatchWriteFaults)
#include "batch_write_faults_test.moc"
