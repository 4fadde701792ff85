// Cards for the bureau and cards by e-mail: QSOs > Sort for the Bureau and Bureau Bundles in the
// window, and carteo --sort, --list --bundles and --export-cards run as a user runs them, the
// e-mails read back by Python's own mail parser.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "app/commands.h"
#include "card/carteo_document.h"
#include "model/settings.h"
#include "qso/bureau_bundles_dialog.h"
#include "render/card_view.h"
#include "store/qso_store.h"
#include "support/main_window_test.h"
#include "support/when_shown.h"

using namespace carteo;

namespace {

// One country file serves both the window's settings in init and the profile that RunCarteo
// writes, so the bundle names the window shows and those the command line prints come from the
// same data.
const QString kCountries = QStringLiteral(CARTEO_TEST_DATA "/bureau/cty.dat");

// The status stays -1 when carteo does not end within the time limit or ends by a signal, so it
// can never match an expected exit code of 0, 1 or 2.
struct Run {
  int status = -1;
  QString out, err;
};

// Runs carteo in `dir` with a profile whose country file is the test's; `room` limits the bytes a
// file may grow to, as on a disk that fills up (0: no limit).
Run RunCarteo(const QString& dir, const QStringList& args, rlim_t room = 0) {
  // The child's XDG_CONFIG_HOME is set to dir/config below, so this file under it is the profile
  // that carteo reads.
  QSettings profile(dir + QStringLiteral("/config/Quorvale/Carteo.conf"), QSettings::IniFormat);
  profile.setValue(QStringLiteral("Settings/Country File"), kCountries);
  // The profile is synced before the process starts, so the file is on disk when the child reads
  // it.
  profile.sync();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child gets no display and no forced Qt platform from the test's own session.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir);
  // A room of 0 sets no limit on the size of the files carteo writes.
  if (room > 0) {
    // The modifier runs in the child after the fork and before carteo starts, so the limit binds
    // carteo and not the test process.
    p.setChildProcessModifier([room] {
      // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
      // process, so carteo can report it and exit with its own status.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
  }
  p.start(QStringLiteral(CARTEO_BINARY), args);
  Run r;
  // On the two-minute timeout the Run goes back with status -1 and no output.
  if (!p.waitForFinished(120000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

// A QSO of `call`, with a manager and an e-mail address when given.
struct Qso {
  const char* call;
  const char* via = "";
  const char* email = "";
};

// Every QSO shares one date, time, band and mode and differs only in call, manager and e-mail.
// They go into dir's cache file, where the carteo runs below, started in the same folder, find
// them.
void SaveQsos(const QString& dir, std::initializer_list<Qso> qsos) {
  // Through the store, which keeps the fields that the cache file has no room for.
  auto list = std::make_unique<QsoList>();
  QsoStore store(*list,
                 (dir + QLatin1Char('/') + QString::fromLatin1(kCacheFileName)).toStdString());
  const StoreResult saved = store.Change([&](QsoList& l) {
    for (const Qso& q : qsos) {
      QsoFields fields;
      fields.Set(QsoField::kQslVia, q.via);
      fields.Set(QsoField::kEmail, q.email);
      fields.Set(QsoField::kBand, "20m");
      fields.Set(QsoField::kMode, "CW");
      l.Append({q.call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"}, fields);
    }
  });
  QVERIFY2(saved.ok, saved.error.c_str());
}

QStringList Calls(const QString& dir) {
  const Run r = RunCarteo(dir, {QStringLiteral("--list")});
  QStringList calls;
  for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    calls << line.section(QLatin1Char('\t'), 0, 0);
  }
  return calls;
}

// Only files are listed, sorted by name. A space sorts before a dot, so "W1AW de N0CALL (2).eml"
// comes before "W1AW de N0CALL.eml".
QStringList FilesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class BureauCardsTest : public test::MainWindowTest {
  Q_OBJECT

 private slots:
  // Each case starts from an empty QSO list, the test country file and a no-bureau list that holds
  // only 3X. That list is why the 3X bundle is marked "no bureau" in the cases below.
  void init() {
    QVERIFY(OpenMainWindow());
    QVERIFY(app_->Store().Change([](QsoList& list) { list.Clear(); }).ok);
    app_->settings.CountryFile = kCountries.toStdString();
    app_->noBureau = NoBureauList::Parse("3X\n");
  }
  void cleanup() { CloseMainWindow(); }

  void sortForTheBureauOrdersTheListAndTheView() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    QVERIFY(app_->Store()
                .Change([](QsoList& list) {
                  // Q9ZZ is not in the country file, and DL1AA and dl1aa differ only in case.
                  for (const char* call : {"W1AW", "Q9ZZ", "DL1AA", "3X2ABC", "dl1aa"}) {
                    list.Append({call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"});
                  }
                })
                .ok);
    CardView& view = *frame_->activeView();
    // A point inside card place 1 (lower-left corner 1, -4 inches, 5.5 x 3.5 inches).
    const int dpi = view.logicalDpiY();
    const QPoint place1(2 * dpi, 2 * dpi);
    // Before sorting, place 1 shows the first QSO added.
    QCOMPARE(view.statusAt(place1), QStringLiteral("W1AW: bureau bundle K1"));
    QVERIFY(view.statusAt(QPoint(dpi / 2, dpi / 2)).isEmpty());

    frame_->action(cmd::kQsoSortForBureau)->trigger();
    QStringList calls;
    for (int i = 0; i < app_->qsos.Count(); ++i) calls << TextOf(app_->qsos.At(i)->call).data();
    // The sorted order puts the 3X bundle first and Q9ZZ, which has no country, last. DL1AA and
    // dl1aa keep the order in which they were added.
    QCOMPARE(calls, (QStringList{"3X2ABC", "DL1AA", "dl1aa", "W1AW", "Q9ZZ"}));
    // The status line now names the first QSO of the sorted list, with the no-bureau mark from
    // init.
    QCOMPARE(view.statusAt(place1), QStringLiteral("3X2ABC: bureau bundle 3X, no bureau"));
    QVERIFY(messages_.texts.empty());
  }

  void bureauBundlesShowsCardsAndQsosOfEachBundle() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    // With two QSOs to a card, the three DL1AA QSOs need two cards, 2 + 1, which gives the DL row
    // 2 cards and 3 QSOs.
    frame_->activeView()->document()->doc().card.m_qsosPerCard = 2;
    QVERIFY(app_->Store()
                .Change([](QsoList& list) {
                  for (const char* call : {"DL1AA", "DL1AA", "DL1AA", "3X2ABC", "KH6XX"}) {
                    list.Append({call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"});
                  }
                })
                .ok);
    QStringList rows;
    // The handler is registered before the action is triggered, because the action is what shows
    // the dialog.
    test::WhenShown<BureauBundlesDialog>([&](BureauBundlesDialog* dialog) {
      QTableWidget* table = dialog->table();
      for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        rows << cells.join(QLatin1Char('|'));
      }
    });
    frame_->action(cmd::kQsoBureauBundles)->trigger();
    // Each row reads bundle, cards, QSOs and note, and the rows come in bundle-name order: 3X, DL,
    // KH6.
    QCOMPARE(rows, (QStringList{"3X|1|1|no bureau", "DL|2|3|", "KH6|1|1|"}));
  }

  void exportCardsAsPicturesFromTheWindow() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    QVERIFY(app_->Store()
                .Change([](QsoList& list) {
                  QsoFields fields;
                  fields.Set(QsoField::kEmail, "w1aw@example.org");
                  list.Append({"W1AW", "17-Dec-26", "12:34", "14.025 CW", " ", "599"}, fields);
                  list.Append({"K1ABC", "17-Dec-26", "12:40", "14.025 CW", " ", "599"});
                })
                .ok);
    QTemporaryDir work;
    // No folder has been set in prompts_ yet, so the dialog counts as cancelled.
    frame_->action(cmd::kFileExportCards)->trigger();
    QVERIFY2(messages_.texts.empty(), "a cancelled dialog writes nothing");
    prompts_.pictureFolder = work.filePath(QStringLiteral("cards"));
    prompts_.pictureOptions.eml = true;
    frame_->action(cmd::kFileExportCards)->trigger();
    // One picture is written per card, and a message only for W1AW, the one QSO with an e-mail
    // address.
    QCOMPARE(FilesIn(prompts_.pictureFolder),
             (QStringList{"K1ABC de N0CALL.jpg", "W1AW de N0CALL.eml", "W1AW de N0CALL.jpg"}));
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    const QString report = QString::fromStdString(messages_.texts[0]);
    QVERIFY2(report.startsWith(QStringLiteral("2 pictures written to ")), qPrintable(report));
    QVERIFY2(report.endsWith(QStringLiteral("1 card has no e-mail address: K1ABC de N0CALL.jpg")),
             qPrintable(report));
    // As after printing, the user is asked whether the QSOs leave the list; No keeps them.
    QCOMPARE(prompts_.yesNoQuestions, QStringList{"Remove the 2 printed QSOs from the list?"});
    QCOMPARE(app_->qsos.Count(), 2);
  }

  void sortAndBundlesOnTheCommandLine() {
    QTemporaryDir work;
    SaveQsos(work.path(), {{"W1AW"},
                           {"KC4ABC"},
                           {"3X2ABC", "EA5KB"},
                           {"N4XYZ"},
                           {"Q9ZZ"},
                           {"3X2DEF"},
                           {"EA8/DL1AA/P"},
                           {"DL1AA"}});
    Run r = RunCarteo(work.path(), {QStringLiteral("--sort"), QStringLiteral("bureau")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // 3X2ABC is filed under EA, its manager EA5KB's bundle, not under 3X. EA8/DL1AA/P sorts right
    // after DL1AA in the DL bundle, and Q9ZZ, with no country, comes last.
    QCOMPARE(Calls(work.path()), (QStringList{"3X2DEF", "DL1AA", "EA8/DL1AA/P", "3X2ABC", "W1AW",
                                              "N4XYZ", "KC4ABC", "Q9ZZ"}));
    r = RunCarteo(work.path(), {QStringLiteral("--list"), QStringLiteral("--bundles")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // The columns are bundle, cards, QSOs and an optional note. The K4 calls split into one-letter
    // and two-letter prefix bundles, and "?" holds the call with no country.
    QCOMPARE(r.out, QStringLiteral("3X\t1\t1\tno bureau\nDL\t2\t2\nEA\t1\t1\nK1\t1\t1\n"
                                   "K4 one-letter\t1\t1\nK4 two-letter\t1\t1\n?\t1\t1\n"));

    r = RunCarteo(work.path(), {QStringLiteral("--sort"), QStringLiteral("call")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // In call order 3X2ABC comes first, because a digit sorts before any letter.
    QCOMPARE(Calls(work.path()).first(), QStringLiteral("3X2ABC"));
    // A --sort without a key, an unknown key, and the misspelled --bundle each end with usage
    // status 2.
    for (const QStringList& bad : {QStringList{"--sort"}, QStringList{"--sort", "country"},
                                   QStringList{"--list", "--bundle"}}) {
      QCOMPARE(RunCarteo(work.path(), bad).status, 2);
    }
  }

  void exportCardsWritesOnePictureACardAndMailsThatParse() {
    QTemporaryDir work;
    // The two W1AW QSOs share an address. DL1AA/P has a slash in its call, and EA8ABC has an
    // e-mail field that is not an address.
    SaveQsos(work.path(), {{"W1AW", "", "w1aw@example.org"},
                           {"DL1AA/P"},
                           {"W1AW", "", "w1aw@example.org"},
                           {"EA8ABC", "", "not an address"}});
    const QString out = work.filePath(QStringLiteral("outbox"));
    const Run r =
        RunCarteo(work.path(), {QStringLiteral("--export-cards"), out, QStringLiteral("--eml")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // The second W1AW card gets " (2)" in its names instead of overwriting the first. The slash of
    // DL1AA/P becomes an underscore, and EA8ABC gets a picture but no message.
    QCOMPARE(FilesIn(out),
             (QStringList{"DL1AA_P de N0CALL.jpg", "EA8ABC de N0CALL.jpg", "W1AW de N0CALL (2).eml",
                          "W1AW de N0CALL (2).jpg", "W1AW de N0CALL.eml", "W1AW de N0CALL.jpg"}));
    QVERIFY2(r.out.endsWith(QStringLiteral("2 cards have no e-mail address\n")), qPrintable(r.out));
    for (const QString& name : FilesIn(out)) {
      if (!name.endsWith(QStringLiteral(".jpg"))) continue;
      const QImage picture(QDir(out).filePath(name));
      // The default width is 1024 pixels, and the height keeps the card's 5.5 by 3.5 inch shape:
      // 1024 × 3.5 / 5.5 = 651.6, which rounds to 652.
      QCOMPARE(picture.size(), QSize(1024, 652));
      QVERIFY(QFileInfo(QDir(out).filePath(name)).size() <= 800000);
    }
    // Python's mail parser reads each message back: its headers, and the picture it carries.
    const char* script = R"(
import email, email.policy, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
parts = [p for p in m.iter_attachments()]
body = m.get_body(('plain',)).get_content()
print(m['To']); print(m['Subject']); print(parts[0].get_filename())
print(parts[0].get_content_type()); print('Band: 20m' in body and 'Mode: CW' in body)
sys.stdout.flush()
sys.stdout.buffer.write(parts[0].get_content())
)";
    // The script prints To, Subject, the attachment's name and type, and whether the body names
    // the band and mode. It then flushes and writes the attachment's raw bytes, so the text lines
    // come before the binary data.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script),
                  QDir(out).filePath(QStringLiteral("W1AW de N0CALL.eml"))});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QByteArray parsed = python.readAllStandardOutput();
    QFile jpg(QDir(out).filePath(QStringLiteral("W1AW de N0CALL.jpg")));
    QVERIFY(jpg.open(QIODevice::ReadOnly));
    const QByteArray head =
        "w1aw@example.org\nQSL de N0CALL for W1AW\nW1AW de N0CALL.jpg\nimage/jpeg\nTrue\n";
    // The text head is compared first. The bytes after it must match the JPEG on disk exactly.
    QCOMPARE(parsed.left(head.size()), head);
    QVERIFY(parsed.mid(head.size()) == jpg.readAll());

    // The print history notes the cards as sent by e-mail.
    const Run history = RunCarteo(work.path(), {QStringLiteral("--history")});
    // The count equals the four cards exported, the two written without a message included.
    QCOMPARE(history.out.count(QStringLiteral("\te-mail\t")), 4);
  }

  void exportCardsWidthFormatAndFailures() {
    QTemporaryDir work;
    SaveQsos(work.path(), {{"W1AW"}, {"K1ABC"}});
    const QString out = work.filePath(QStringLiteral("png"));
    // The two cards are noted as sent once, by the export that writes them.
    Run r = RunCarteo(work.path(), {QStringLiteral("--export-cards"), out, QStringLiteral("--png"),
                                    QStringLiteral("--width"), QStringLiteral("550")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(FilesIn(out), (QStringList{"K1ABC de N0CALL.png", "W1AW de N0CALL.png"}));
    // A width of 550 keeps the card's shape as well: 550 × 3.5 / 5.5 = 350.
    QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("W1AW de N0CALL.png"))).size(),
             QSize(550, 350));
    for (const QString& width :
         {QStringLiteral("99"), QStringLiteral("8001"), QStringLiteral("1e3")}) {
      QCOMPARE(RunCarteo(work.path(),
                         {QStringLiteral("--export-cards"), out, QStringLiteral("--width"), width})
                   .status,
               2);
    }

    // A disk that fills up after the first picture: no new file, the earlier set as it was, and
    // nothing noted as sent.
    const QString full = work.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(full));
    QFile old(QDir(full).filePath(QStringLiteral("W1AW de N0CALL.jpg")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    // Each file carteo writes may grow to at most 60000 bytes.
    r = RunCarteo(work.path(), {QStringLiteral("--export-cards"), full}, 60000);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Cannot write")), qPrintable(r.err));
    QCOMPARE(FilesIn(full), QStringList{"W1AW de N0CALL.jpg"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier"));
    // The count is still 2 from the PNG export at the top of this case, so neither the refused
    // widths nor the failed run noted anything.
    QCOMPARE(RunCarteo(work.path(), {QStringLiteral("--history")})
                 .out.count(QStringLiteral("\te-mail\t")),
             2);
  }
};

CARTEO_GUI_TEST_MAIN(BureauCardsTest)
#include "bureau_cards_test.moc"
