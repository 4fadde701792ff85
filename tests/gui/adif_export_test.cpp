// The ADIF export of the QSO list: QSOs > Export as ADIF with its file dialog, and
// carteo --export-adif as a user's script runs it.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Two QSOs in the window's own forms. W1AW's 24:00 becomes 0000 on the next day, its "40M" a BAND
// field, and its blank power leaves out TX_PWR.
void WriteCache() {
  QsoList list;
  list.Append({"K1ABC", "15-Mar-02", "12:35", "14.025 CW", "100", "599"});
  list.Append({"W1AW", "16-Mar-02", "24:00", "40M SSB", " ", "59"});
  // The cache file goes under its usual name in the working directory, where both the window and
  // the batch command read it.
  QVERIFY(SaveQsoCache(list, kCacheFileName));
}

// QSOs whose texts were typed, or came from a label file, in forms that an ADIF field holds, but
// for one power.
void WriteTypedCache() {
  // K1ABC's ISO date, short time, FT4 and "50W" become 20261217, 0905, MODE MFSK with SUBMODE FT4,
  // and TX_PWR 50. W1AW's comma decimal becomes 7.100000, and its power is the one text no field
  // takes.
  QsoList list;
  list.Append({"K1ABC", "2026-12-17", "9:05", "14.080 FT4", "50W", "-05"});
  list.Append({"W1AW", "17-Dec-26", "12:34:56", "7,100000 SSB", "80% EFLW", "59"});
  QVERIFY(SaveQsoCache(list, kCacheFileName));
}

// Answers the question how the cards went with `caption`, then runs `next` on the file dialog.
void ChooseViaThenFile(const QString& caption, std::function<void(QFileDialog*)> next) {
  // The file-dialog handler is set up before the input dialog is accepted, so it is in place when
  // the file dialog shows.
  test::WhenShown<QInputDialog>([caption, next](QInputDialog* via) {
    test::WhenShown<QFileDialog>(next);
    via->setTextValue(caption);
    via->accept();
  });
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // A missing or unreadable file gives an empty array, which fails every content check.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What every QSO of the file carries, with today's date in UTC.
QByteArray SentToday(char via) {
  // The date is taken at the moment of the call and in UTC, the same as the QSLSDATE the export
  // writes.
  return "<QSL_SENT:1>Y <QSLSDATE:8>" +
         QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("yyyyMMdd")).toLatin1() +
         " <QSL_SENT_VIA:1>" + via + " <EOR>\n";
}

}  // namespace

class AdifExportTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  struct Run {
    // A status of -1 stands for a run that timed out or didn't exit normally.
    int status = -1;
    QByteArray out;
    QByteArray err;
  };

  Run Carteo(const QStringList& args) {
    QProcess p;
    // The binary runs in the test's working directory, so it reads the cache file written there
    // and writes relative names there.
    p.setWorkingDirectory(QDir::currentPath());
    p.start(QStringLiteral(CARTEO_BINARY), QStringList{QStringLiteral("--export-adif")} + args);
    Run r;
    // Gives up after 60 seconds, leaving status at -1.
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
  }

 private slots:
  void init() {
    // Each test starts with no cache file, so only what it writes is exported.
    QFile::remove(QString::fromLatin1(kCacheFileName));
    QVERIFY(OpenMainWindow());
  }

  void cleanup() { CloseMainWindow(); }

  void theMenuCommandAsksWhereAndWritesTheList() {
    WriteCache();
    const QString path = QDir::currentPath() + QStringLiteral("/sent.adi");
    bool asked = false;
    QStringList choices;
    // QCOMPARE inside a handler returns only from the handler, so the choices and whether the file
    // dialog showed are recorded here and compared after the command returns.
    test::WhenShown<QInputDialog>([&](QInputDialog* via) {
      QCOMPARE(via->windowTitle(), QStringLiteral("Export as ADIF"));
      choices = via->comboBoxItems();
      // Bureau is preselected.
      QCOMPARE(via->textValue(), QStringLiteral("Bureau"));
      test::WhenShown<QFileDialog>([&](QFileDialog* files) {
        asked = true;
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(files->nameFilters(), QStringList{QStringLiteral("ADIF Files (*.adi)")});
        QCOMPARE(files->defaultSuffix(), QStringLiteral("adi"));
        // The suggested file name is carteo.adi.
        QCOMPARE(QFileInfo(files->selectedFiles().value(0)).fileName(),
                 QStringLiteral("carteo.adi"));
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();  // QFileDialog hides it; it is a slot of QDialog
      });
      // Choosing Direct puts D in every QSL_SENT_VIA.
      via->setTextValue(QStringLiteral("Direct"));
      via->accept();
    });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    QCOMPARE(choices, (QStringList{QStringLiteral("Bureau"), QStringLiteral("Direct"),
                                   QStringLiteral("Electronic"), QStringLiteral("Manager")}));
    QVERIFY(asked);
    // The list was read from the cache file on the way.
    QCOMPARE(app_->qsos.Count(), 2);
    const QByteArray file = ReadAll(path);
    QVERIFY(file.startsWith("Carteo QSO list, marked as QSL sent\n<ADIF_VER:5>3.1.4\n"));
    // The PROGRAMVERSION length is counted from the version string itself.
    QVERIFY(file.contains("<PROGRAMVERSION:" + QByteArray::number(qstrlen(kVersion)) + ">" +
                          kVersion + "\n"));
    // Both QSOs end the file, each marked as sent today, and W1AW's 24:00 on 16-Mar-02 becomes
    // 0000 on 20020317.
    QVERIFY(file.endsWith(
        "<CALL:5>K1ABC <QSO_DATE:8>20020315 <TIME_ON:4>1235 <FREQ:6>14.025 <MODE:2>CW "
        "<RST_SENT:3>599 <TX_PWR:3>100 " +
        SentToday('D') +
        "<CALL:4>W1AW <QSO_DATE:8>20020317 <TIME_ON:4>0000 <BAND:3>40M <MODE:3>SSB "
        "<RST_SENT:2>59 " +
        SentToday('D')));
    // A clean export shows no message.
    QVERIFY(messages_.texts.empty());
  }

  void aCancelledDialogWritesNothing() {
    WriteCache();
    // First the question is cancelled, then the file dialog. Either way no carteo.adi is written
    // and nothing is reported.
    test::WhenShown<QInputDialog>([](QInputDialog* via) { via->reject(); });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    ChooseViaThenFile(QStringLiteral("Manager"), [](QFileDialog* files) { files->reject(); });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    QVERIFY(!QFile::exists(QStringLiteral("carteo.adi")));
    QVERIFY(messages_.texts.empty());
  }

  void theWindowNamesTheTextsItLeftOut() {
    WriteTypedCache();
    const QString path = QDir::currentPath() + QStringLiteral("/typed.adi");
    ChooseViaThenFile(QStringLiteral("Electronic"), [&](QFileDialog* files) {
      files->selectFile(path);
      static_cast<QDialog*>(files)->accept();  // QFileDialog hides it; it is a slot of QDialog
    });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    // Electronic gives E, and one message names the left-out power with the count of texts left
    // out.
    QVERIFY(ReadAll(path).endsWith(SentToday('E')));
    QCOMPARE(messages_.texts,
             (std::vector<std::string>{"QSO 2 (W1AW): power \"80% EFLW\" left out\n"
                                       "1 text that no ADIF field can hold was left out.\n"}));
  }

  void aFileThatCantBeWrittenIsReported() {
    WriteCache();
    // The folder the name is in doesn't exist.
    const QString path = QDir::currentPath() + QStringLiteral("/no-such-folder/sent.adi");
    ChooseViaThenFile(QStringLiteral("Bureau"), [&](QFileDialog* files) {
      files->selectFile(path);
      static_cast<QDialog*>(files)->accept();  // QFileDialog hides it; it is a slot of QDialog
    });
    frame_->action(cmd::kQsoExportAdif)->trigger();
    // Exactly one message appears, and it begins with the full path.
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(messages_.texts[0])
                 .startsWith(QStringLiteral("Unable to write the ADIF file ") + path +
                             QStringLiteral(".\n")),
             messages_.texts[0].c_str());
  }

  void theBatchCommandWritesTheCachedList() {
    WriteCache();
    // --via D marks the QSOs as sent direct, and the summary goes to stdout with nothing on
    // stderr.
    const Run r = Carteo({QStringLiteral("out.adi"), QStringLiteral("--via"), QStringLiteral("D")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("2 QSOs written to out.adi, marked as QSL sent via D\n"));
    QVERIFY(r.err.isEmpty());
    const QByteArray file = ReadAll(QStringLiteral("out.adi"));
    QVERIFY(file.startsWith("Carteo QSO list, marked as QSL sent\n"));
    // Each of the two QSOs carries the sent marks.
    QCOMPARE(file.count(SentToday('D')), 2);
  }

  // The texts of the list go back as the fields they name; what no field can hold is left out of
  // the file and named, and the last line counts it.
  void theBatchCommandReadsTypedTextsAndCountsWhatItLeftOut() {
    WriteTypedCache();
    // With no --via, the QSOs are marked as sent via B.
    const Run r = Carteo({QStringLiteral("typed.adi")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("2 QSOs written to typed.adi, marked as QSL sent via B\n"
                               "QSO 2 (W1AW): power \"80% EFLW\" left out\n"
                               "1 text that no ADIF field can hold was left out.\n"));
    QVERIFY(r.err.isEmpty());
    const QByteArray file = ReadAll(QStringLiteral("typed.adi"));
    QVERIFY2(file.endsWith("<CALL:5>K1ABC <QSO_DATE:8>20261217 <TIME_ON:4>0905 <FREQ:6>14.080 "
                           "<MODE:4>MFSK <SUBMODE:3>FT4 <RST_SENT:3>-05 <TX_PWR:2>50 " +
                           SentToday('B') +
                           "<CALL:4>W1AW <QSO_DATE:8>20261217 <TIME_ON:6>123456 "
                           "<FREQ:8>7.100000 <MODE:3>SSB <RST_SENT:2>59 " +
                           SentToday('B')),
             file.constData());
    // The left-out power isn't kept in a COMMENT field either.
    QVERIFY(!file.contains("COMMENT"));
  }

  void theBatchCommandsFailures() {
    QFile::remove(QStringLiteral("out.adi"));
    // A path in a missing folder fails with status 1 and the system's reason.
    Run r = Carteo({QStringLiteral("no-such-folder/out.adi")});
    QCOMPARE(r.status, 1);
    QCOMPARE(
        r.err,
        QByteArray("carteo: cannot write no-such-folder/out.adi: No such file or directory\n"));
    // A missing file name, --via with no letter, or an unknown letter each give status 2 and the
    // usage line.
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("out.adi"), QStringLiteral("--via")},
          QStringList{QStringLiteral("out.adi"), QStringLiteral("--via"), QStringLiteral("X")}}) {
      r = Carteo(args);
      QCOMPARE(r.status, 2);
      QCOMPARE(r.err, QByteArray("usage: carteo --export-adif OUT.adi [--via B|D|E|M]\n"));
    }
    // None of these runs leaves out.adi behind.
    QVERIFY(!QFile::exists(QStringLiteral("out.adi")));
  }
};

CARTEO_GUI_TEST_MAIN(AdifExportTest)
#include "adif_export_test.moc"
