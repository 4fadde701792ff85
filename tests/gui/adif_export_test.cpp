// The ADIF export of the QSO list: QSOs > Export as ADIF with its file dialog, and
// carteo --export-adif as a user's script runs it.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <memory>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "app/version.h"
#include "formats/qso_cache.h"
#include "support/gui_test_support.h"
#include "support/main_window_test.h"
#include "support/when_shown.h"

using namespace carteo;

namespace {

void WriteCache() {
  QsoList list;
  list.Append({"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"});
  list.Append({"W1AW", "16-Mar-02", "24:00", "40M SSB", " ", "59"});
  QVERIFY(SaveQsoCache(list, kCacheFileName));
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What every QSO of the file carries, with today's date in UTC.
QByteArray SentToday(char via) {
  return "<QSL_SENT:1>Y <QSLSDATE:8>" +
         QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("yyyyMMdd")).toLatin1() +
         " <QSL_SENT_VIA:1>" + via + " <EOR>\n";
}

}  // namespace

class AdifExportTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
  };

  Run Carteo(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(QDir::currentPath());
    p.start(QStringLiteral(CARTEO_BINARY), QStringList{QStringLiteral("--export-adif")} + args);
    Run r;
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
  }

 private slots:
  void init() {
    QFile::remove(QString::fromLatin1(kCacheFileName));
    QVERIFY(OpenMainWindow());
  }

  void cleanup() { CloseMainWindow(); }

  void theMenuCommandAsksWhereAndWritesTheList() {
    WriteCache();
    const QString path = QDir::currentPath() + QStringLiteral("/sent.adi");
    bool asked = false;
    test::WhenShown<QFileDialog>([&](QFileDialog* files) {
      asked = true;
      QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(files->nameFilters(), QStringList{QStringLiteral("ADIF Files (*.adi)")});
      QCOMPARE(files->defaultSuffix(), QStringLiteral("adi"));
      QCOMPARE(QFileInfo(files->selectedFiles().value(0)).fileName(), QStringLiteral("carteo.adi"));
      files->selectFile(path);
      static_cast<QDialog*>(files)->accept();  // QFileDialog hides it; it is a slot of QDialog
    });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    QVERIFY(asked);
    // The list was read from the cache file on the way.
    QCOMPARE(app_->qsos.Count(), 2);
    const QByteArray file = ReadAll(path);
    QVERIFY(file.startsWith("Carteo QSO list, marked as QSL sent\n<ADIF_VER:5>3.1.4\n"));
    QVERIFY(file.contains("<PROGRAMVERSION:" + QByteArray::number(qstrlen(kVersion)) + ">" +
                          kVersion + "\n"));
    QVERIFY(file.endsWith(
        "<CALL:5>K1ABC <QSO_DATE:8>20020315 <TIME_ON:4>1235 <FREQ:6>14.025 <MODE:2>CW "
        "<RST_SENT:3>599 <TX_PWR:3>100 " +
        SentToday('B') +
        "<CALL:4>W1AW <QSO_DATE:8>20020317 <TIME_ON:4>0000 <BAND:3>40M <MODE:3>SSB "
        "<RST_SENT:2>59 " +
        SentToday('B')));
    QVERIFY(messages_.texts.empty());
  }

  void aCancelledDialogWritesNothing() {
    test::WhenShown<QFileDialog>([](QFileDialog* files) { files->reject(); });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    QVERIFY(!QFile::exists(QStringLiteral("carteo.adi")));
    QVERIFY(messages_.texts.empty());
  }

  void aFileThatCantBeWrittenIsReported() {
    WriteCache();
    // The folder the name is in doesn't exist.
    const QString path = QDir::currentPath() + QStringLiteral("/no-such-folder/sent.adi");
    test::WhenShown<QFileDialog>([&](QFileDialog* files) {
      files->selectFile(path);
      static_cast<QDialog*>(files)->accept();  // QFileDialog hides it; it is a slot of QDialog
    });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(messages_.texts[0])
                 .startsWith(QStringLiteral("Unable to write the ADIF file ") + path +
                             QStringLiteral(".\n")),
             messages_.texts[0].c_str());
  }

  void theBatchCommandWritesTheCachedList() {
    WriteCache();
    const Run r = Carteo({QStringLiteral("out.adi"), QStringLiteral("--via"), QStringLiteral("D")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("2 QSOs written to out.adi, marked as QSL sent via D\n"));
    QVERIFY(r.err.isEmpty());
    const QByteArray file = ReadAll(QStringLiteral("out.adi"));
    QVERIFY(file.startsWith("Carteo QSO list, marked as QSL sent\n"));
    QCOMPARE(file.count(SentToday('D')), 2);
  }

  void theBatchCommandsFailures() {
    QFile::remove(QStringLiteral("out.adi"));
    Run r = Carteo({QStringLiteral("no-such-folder/out.adi")});
    QCOMPARE(r.status, 1);
    QCOMPARE(
        r.err,
        QByteArray("carteo: cannot write no-such-folder/out.adi: No such file or directory\n"));
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("out.adi"), QStringLiteral("--via")},
          QStringList{QStringLiteral("out.adi"), QStringLiteral("--via"), QStringLiteral("X")}}) {
      r = Carteo(args);
      QCOMPARE(r.status, 2);
      QCOMPARE(r.err, QByteArray("usage: carteo --export-adif OUT.adi [--via B|D|E|M]\n"));
    }
    QVERIFY(!QFile::exists(QStringLiteral("out.adi")));
  }
};

CARTEO_GUI_TEST_MAIN(AdifExportTest)
#include "adif_export_test.moc"
