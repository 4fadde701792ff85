// The Import QSO Information and Import Options dialogs on screen: an ADIF import from the button
// through the options dialog and Qt's file dialog, the remembered folder, and the options' checks.

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "import/import_options_dialog.h"
#include "import/import_qso_dialog.h"
#include "support/when_shown.h"

using namespace carteo;
using test::WhenShown;
using F = ImportOptionsField;

namespace {
QPushButton* Button(QWidget* dialog, const char* name) {
  return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks a check box on its box, where a click always lands.
void Toggle(QCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}
}  // namespace

class ImportDialogsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString logs_;  // a folder with a blank in its name, holding the ADIF log
  QString adif_;
  MemoryProfile profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    logs_ = dir_.filePath(QStringLiteral("Logs 2002"));
    QVERIFY(QDir().mkpath(logs_));
    adif_ = logs_ + QStringLiteral("/contest.adi");
    QVERIFY(QFile::copy(QStringLiteral(CARTEO_TEST_DATA "/import/adif_crlf.adi"), adif_));
  }

  void init() {
    // Each test starts with a folder of its own list and print history.
    app_.reset();
    for (const char* file :
         {"CarteoQSOs.sqlite", "CarteoQSOs.sqlite-wal", "CarteoQSOs.sqlite-shm", kCacheFileName}) {
      QFile::remove(QString::fromLatin1(file));
    }
    app_ = std::make_unique<AppState>(profile_);
    messages_.texts.clear();
    profile_.ClearLog();
  }

  void opensWithTheCount() {
    for (int i = 0; i < 7; ++i)
      app_->Store().Change([&](QsoList& l) { l.Append({"X", "", "", "", "", ""}); });
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import QSO Information"));
    QCOMPARE(dlg.countLine()->text(), QStringLiteral("  7 QSOs in file."));
    QCOMPARE(dlg.dismissButton()->text(), QStringLiteral("&Dismiss"));
    QVERIFY(dlg.dismissButton()->isDefault());
    app_->qsos.Clear();
    ImportQsoDialog empty(nullptr, *app_, messages_);
    QCOMPARE(empty.countLine()->text(), QStringLiteral("  0 QSOs in file."));
  }

  void opensWithTheFormats_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ADIF") << 1074 << "Import &ADIF file" << true;
    QTest::newRow("YPLog label") << 1075 << "Import YPLog &label file" << true;
    QTest::newRow("YPLog delimited") << 1076 << "Import YPLog d&elimited file" << false;
    QTest::newRow("TR") << 1078 << "Import &TR QSL label file" << true;
    QTest::newRow("Log-EQF") << 1079 << "Import Log-E&QF version 9 log file" << true;
  }

  void opensWithTheFormats() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    QCOMPARE(dlg.radio(id)->text(), text);
    QCOMPARE(dlg.radio(id)->isEnabled(), enabled);
  }

  void anAdifImportThroughOptionsAndFileDialog() {
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    WhenShown<ImportOptionsDialog>([this](ImportOptionsDialog* options) {
      // The ADIF import's starting values.
      QVERIFY(options->radio(F::kSentN)->isChecked());
      QVERIFY(!options->check(F::kDateCheck)->isChecked());
      QVERIFY(!options->check(F::kRangeCheck)->isChecked());
      const struct {
        F field;
        const char* text;
      } fields[] = {{F::kYearEdit, "2000"},
                    {F::kMonthEdit, "1"},
                    {F::kDayEdit, "1"},
                    {F::kRangeFromEdit, "1"},
                    {F::kRangeToEdit, "1000"}};
      for (const auto& f : fields) {
        QCOMPARE(options->edit(f.field)->text(), QString::fromLatin1(f.text));
        QVERIFY(!options->edit(f.field)->isEnabled());
      }
      WhenShown<QFileDialog>([this](QFileDialog* files) {
        QCOMPARE(files->nameFilters().size(), 2);
        QCOMPARE(files->nameFilters().first(),
                 QStringLiteral("ADIF Files (*.adi,*.adif,*.adf) (*.adi *.adif *.adf)"));
        // The patterns Qt reads are hidden; the entry shows its description alone.
        QCOMPARE(files->selectedNameFilter(), QStringLiteral("ADIF Files (*.adi,*.adif,*.adf)"));
        QCOMPARE(files->defaultSuffix(), QStringLiteral("adi"));
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        files->selectFile(adif_);
        static_cast<QDialog*>(files)->accept();  // QFileDialog hides its accept()
      });
      Button(options, "1")->click();
    });
    dlg.radio(1074)->click();
    QCOMPARE(app_->qsos.Count(), 2);
    QCOMPARE(TextOf(app_->qsos.At(0)->call), "K1ABC");
    QCOMPARE(TextOf(app_->qsos.At(1)->call), "W1AW");
    // DL1XY was sent its card already.
    QCOMPARE(dlg.countLine()->text(),
             QStringLiteral("2 QSOs in memory.\n1 records were left out by the filter."));
    QCOMPARE(QString::fromLatin1(app_->settings.DirectoryADI.view()), logs_);
    QVERIFY(profile_.Find("Settings", "DirectoryADI") != nullptr);
    QVERIFY(messages_.texts.empty());

    // The next ADIF file dialog starts in the remembered folder; cancelling it changes nothing.
    profile_.ClearLog();
    WhenShown<ImportOptionsDialog>([this](ImportOptionsDialog* options) {
      WhenShown<QFileDialog>([this](QFileDialog* files) {
        QCOMPARE(files->directory().absolutePath(), logs_);
        files->reject();
      });
      Button(options, "2")->click();
    });
    dlg.radio(1074)->click();
    QCOMPARE(app_->qsos.Count(), 2);
    QVERIFY(profile_.writes().empty());
  }

  void theOptionsDialogTakesTheYears1980To2099_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1979") << "1979" << false;
    QTest::newRow("1980") << "1980" << true;
    QTest::newRow("2011") << "2011" << true;
    QTest::newRow("2099") << "2099" << true;
    QTest::newRow("2100") << "2100" << false;
  }

  void theOptionsDialogTakesTheYears1980To2099() {
    QFETCH(QString, year);
    QFETCH(bool, accepted);
    ImportOptionsDialog dlg(nullptr, ImportOptions::AdifInitial(), app_->settings, messages_);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import Options"));
    dlg.show();
    Toggle(dlg.check(F::kDateCheck));
    QVERIFY(dlg.edit(F::kYearEdit)->isEnabled());
    QVERIFY(!dlg.edit(F::kRangeFromEdit)->isEnabled());
    Retype(dlg.edit(F::kYearEdit), year);
    Button(&dlg, "1")->click();
    if (accepted) {
      QVERIFY(!dlg.isVisible());
      QVERIFY(messages_.texts.empty());
      QCOMPARE(dlg.options().m_year, year.toInt());
      QCOMPARE(dlg.options().m_dateOn, 1);
      return;
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(messages_.texts,
             std::vector<std::string>{"Please enter an integer between 1980 and 2099."});
    QCOMPARE(dlg.focusWidget(), dlg.edit(F::kYearEdit));
    QCOMPARE(dlg.options().m_dateOn, 0);
  }

  void theQslSentChoices_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<char>("choice");
    QTest::newRow("N") << static_cast<int>(F::kSentN) << "'N'" << 'N';
    QTest::newRow("P") << static_cast<int>(F::kSentP) << "'P'" << 'P';
    QTest::newRow("R") << static_cast<int>(F::kSentR) << "'R'" << 'R';
    QTest::newRow("Q") << static_cast<int>(F::kSentQ) << "'Q'" << 'Q';
    QTest::newRow("Any") << static_cast<int>(F::kSentAny) << "Any" << '*';
  }

  void theQslSentChoices() {
    QFETCH(int, field);
    QFETCH(QString, caption);
    QFETCH(char, choice);
    ImportOptionsDialog dlg(nullptr, ImportOptions::AdifInitial(), app_->settings, messages_);
    dlg.show();
    // Five buttons in one group, left to right: 'N', 'P', 'R', 'Q', Any.
    const F order[] = {F::kSentN, F::kSentP, F::kSentR, F::kSentQ, F::kSentAny};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
      QCOMPARE(dlg.radio(order[i])->parentWidget(), dlg.radio(order[i + 1])->parentWidget());
      QVERIFY(dlg.radio(order[i])->x() < dlg.radio(order[i + 1])->x());
    }
    QRadioButton* radio = dlg.radio(static_cast<F>(field));
    QCOMPARE(radio->text(), caption);
    QCOMPARE(radio->isChecked(), choice == 'N');
    radio->click();
    QVERIFY(radio->isChecked());
    QCOMPARE(dlg.options().m_sentChoice, choice);
    Button(&dlg, "1")->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.options().MakeFilter().sentChoice, choice);

    // Opened with that choice, the dialog checks its button alone.
    ImportOptions stored = ImportOptions::AdifInitial();
    stored.m_sentChoice = choice;
    ImportOptionsDialog again(nullptr, stored, app_->settings, messages_);
    for (F f : order) QCOMPARE(again.radio(f)->isChecked(), f == static_cast<F>(field));
  }

  void aSecondImportOfTheSameLogSaysWhatItSkipped() {
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    for (int run = 0; run < 2; ++run) {
      WhenShown<ImportOptionsDialog>([this](ImportOptionsDialog* options) {
        WhenShown<QFileDialog>([this](QFileDialog* files) {
          files->selectFile(adif_);
          static_cast<QDialog*>(files)->accept();
        });
        Button(options, "1")->click();
      });
      dlg.radio(1074)->click();
    }
    QCOMPARE(app_->qsos.Count(), 2);
    QCOMPARE(dlg.countLine()->text(),
             QStringLiteral("2 QSOs in memory.\n1 records were left out by the filter.\n2 QSOs "
                            "already in the list were skipped."));
  }

  // Printed QSOs are passed over, with a line that says so, unless the check box takes them.
  void qsosPrintedBeforeAreSkippedUnlessIncluded() {
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    const auto importOnce = [&](bool include) {
      WhenShown<ImportOptionsDialog>([this, include](ImportOptionsDialog* options) {
        QCOMPARE(options->check(F::kIncludePrinted)->text(),
                 QStringLiteral("Include QSOs already printed"));
        options->check(F::kIncludePrinted)->setChecked(include);
        WhenShown<QFileDialog>([this](QFileDialog* files) {
          files->selectFile(adif_);
          static_cast<QDialog*>(files)->accept();
        });
        Button(options, "1")->click();
      });
      dlg.radio(1074)->click();
    };
    importOnce(false);
    QCOMPARE(app_->qsos.Count(), 2);
    QsoStore& store = app_->Store();
    QVERIFY(
        store.RecordPrinted({app_->qsos.records, 2}, PrintWay::kPrint, "2026-12-17 10:00:00").ok);
    QVERIFY(store.Change([](QsoList& l) { l.Clear(); }).ok);
    importOnce(false);
    QCOMPARE(app_->qsos.Count(), 0);
    QCOMPARE(dlg.countLine()->text(),
             QStringLiteral("0 QSOs in memory.\n1 records were left out by the filter.\n2 QSOs "
                            "already printed were skipped."));
    importOnce(true);
    QCOMPARE(app_->qsos.Count(), 2);
  }

  void digitsOnlyAndTheRangeEndFollowsItsStart() {
    ImportOptionsDialog dlg(nullptr, ImportOptions::AdifInitial(), app_->settings, messages_);
    dlg.show();
    Toggle(dlg.check(F::kRangeCheck));
    Retype(dlg.edit(F::kRangeFromEdit), QStringLiteral("1x0"));
    QCOMPARE(dlg.edit(F::kRangeFromEdit)->text(), QStringLiteral("10"));
    Retype(dlg.edit(F::kRangeToEdit), QStringLiteral("1010"));
    Button(&dlg, "1")->click();
    QCOMPARE(messages_.texts,
             std::vector<std::string>{"Please enter an integer between 10 and 1009."});
    Retype(dlg.edit(F::kRangeToEdit), QStringLiteral("1009"));
    Button(&dlg, "1")->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.options().MakeFilter().first, 9);
    QCOMPARE(dlg.options().MakeFilter().last, 1008);
  }

  void cancelKeepsTheValuesButTheClickedSentChoice() {
    ImportOptionsDialog dlg(nullptr, ImportOptions::AdifInitial(), app_->settings, messages_);
    dlg.show();
    Toggle(dlg.check(F::kDateCheck));
    Retype(dlg.edit(F::kYearEdit), QStringLiteral("2005"));
    dlg.radio(F::kSentP)->click();
    Button(&dlg, "2")->click();
    const ImportFilter f = dlg.options().MakeFilter();
    QCOMPARE(f.sentChoice, 'P');
    QVERIFY(!f.dateOn);
    QVERIFY(!f.rangeOn);
    QCOMPARE(dlg.options().m_year, 2000);
  }

  // The QSL-sent choice and the date of an import are where the next import's dialog starts.
  void theNextImportStartsFromTheLastSentChoiceAndDate() {
    ImportQsoDialog dlg(nullptr, *app_, messages_);
    WhenShown<ImportOptionsDialog>([this](ImportOptionsDialog* options) {
      options->radio(F::kSentAny)->click();
      Toggle(options->check(F::kDateCheck));
      Retype(options->edit(F::kYearEdit), QStringLiteral("2002"));
      Retype(options->edit(F::kMonthEdit), QStringLiteral("3"));
      Retype(options->edit(F::kDayEdit), QStringLiteral("16"));
      WhenShown<QFileDialog>([this](QFileDialog* files) {
        files->selectFile(adif_);
        static_cast<QDialog*>(files)->accept();
      });
      Button(options, "1")->click();
    });
    dlg.radio(1074)->click();
    // K1ABC of the 15th is left out by the date, W1AW and DL1XY are taken.
    QCOMPARE(app_->qsos.Count(), 2);
    QCOMPARE(dlg.countLine()->text(),
             QStringLiteral("2 QSOs in memory.\n1 records were left out by the filter."));

    ImportQsoDialog next(nullptr, *app_, messages_);
    WhenShown<ImportOptionsDialog>([](ImportOptionsDialog* options) {
      QVERIFY(options->radio(F::kSentAny)->isChecked());
      QVERIFY(!options->radio(F::kSentN)->isChecked());
      QVERIFY(options->check(F::kDateCheck)->isChecked());
      QCOMPARE(options->edit(F::kYearEdit)->text(), QStringLiteral("2002"));
      QCOMPARE(options->edit(F::kMonthEdit)->text(), QStringLiteral("3"));
      QCOMPARE(options->edit(F::kDayEdit)->text(), QStringLiteral("16"));
      QVERIFY(options->edit(F::kYearEdit)->isEnabled());
      // The range is the last file's own.
      QVERIFY(!options->check(F::kRangeCheck)->isChecked());
      WhenShown<QFileDialog>([](QFileDialog* files) { files->reject(); });
      Button(options, "2")->click();
    });
    next.radio(1074)->click();
    // The tests after this one start from the importer's values again.
    RememberImportOptions(profile_, ImportOptions::AdifInitial());
  }
};

QTEST_MAIN(ImportDialogsTest)
#include "import_dialogs_test.moc"
