// The QSO List and Edit QSO dialogs on screen, driven as a user would: buttons, selections, typing,
// the font and colour choosers, and a transfer from another process while the list is open.

#include <QColorDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/qt_color.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "qso/edit_qso_dialog.h"
#include "qso/qso_list_dialog.h"
#include "qso/transfer_receiver.h"
#include "support/gui_test_support.h"
#include "support/transfer_record.h"
#include "support/when_shown.h"

using namespace carteo;
using test::ColorButton;
using test::WhenShown;
using D = EditQsoForm;

namespace {
QLineEdit* Box(EditQsoDialog* d, D::Field field) {
  return d->edit(field);
}

void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

QPushButton* EditButton(EditQsoDialog* d, const char* name) {
  return d->findChild<QPushButton*>(QString::fromLatin1(name));
}
}  // namespace

class QsoListDialogTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  MemoryProfile profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;

  void AddCalls(std::initializer_list<const char*> calls) {
    for (const char* c : calls)
      app_->Store().Change([&](QsoList& l) {
        l.Append({c, "15-Mar-02", "12:34", "14025 CW", " ", "599"});
      });
  }
  QStringList Calls() const {
    QStringList out;
    for (int i = 0; i < app_->qsos.Count(); ++i) {
      out << QString::fromLatin1(TextOf(app_->qsos.At(i)->call));
    }
    return out;
  }
  static QStringList Column(QTableWidget* t, int column) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, column)->text();
    return out;
  }
  static void SelectRows(QTableWidget* t, std::initializer_list<int> rows) {
    t->clearSelection();
    for (int r : rows) {
      t->selectionModel()->select(t->model()->index(r, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  std::unique_ptr<QsoListDialog> Open(TransferReceiver* receiver = nullptr) {
    return std::make_unique<QsoListDialog>(nullptr, *app_, messages_, prompts_, receiver);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void init() {
    app_ = std::make_unique<AppState>(profile_);
    // The folder's store outlives each test's program state.
    app_->Store().Change([](QsoList& l) { l.Clear(); }, CacheMirror::kDelete);
    messages_.texts.clear();
    prompts_.yesNoQuestions.clear();
  }

  void showsCaptionColumnsAndRowsInListOrder() {
    AddCalls({"W1AW", "K1ABC", "9A1A"});
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("QSO List"));
    QTableWidget* t = dlg->table();
    const QStringList headings = {"Call", "Date", "Time", "Freq/Mode", "Power", "Report"};
    const int shares[] = {70, 80, 60, 120, 70, 70};
    const int width = t->maximumViewportSize().width();
    for (int c = 0; c < 6; ++c) {
      QCOMPARE(t->horizontalHeaderItem(c)->text(), headings[c]);
      // Its share of the table, or more when its heading or a text would not show whole.
      QVERIFY(t->columnWidth(c) >= width * shares[c] / 472);
      QVERIFY(t->columnWidth(c) >= t->horizontalHeader()->sectionSizeHint(c));
    }
    QCOMPARE(Column(t, 0), QStringList({"W1AW", "K1ABC", "9A1A"}));
    QCOMPARE(t->item(1, 3)->text(), QStringLiteral("14025 CW"));
    QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(t->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!t->horizontalHeader()->sectionsClickable());

    const struct {
      int id;
      const char* text;
    } buttons[] = {
        {1, "OK"},       {2, "Cancel"},          {1052, "&Add"},        {1053, "&Delete"},
        {1054, "&Edit"}, {1100, "Sort by Call"}, {1063, "Select Font"}, {1066, ""}};
    for (const auto& b : buttons) {
      QVERIFY2(dlg->button(b.id) != nullptr, b.text);
      QCOMPARE(dlg->button(b.id)->text(), QString::fromLatin1(b.text));
    }
    QVERIFY(dlg->button(2)->isVisible());
    QVERIFY(dlg->button(2)->isEnabled());
    QVERIFY(dlg->button(1)->isDefault());
    // Tab goes OK, Cancel, Add, Delete, Edit, the table, Select Font, the colour button, Sort by
    // Call.
    QWidget* expected[] = {
        dlg->button(2),    dlg->button(1052), dlg->button(1053), dlg->button(1054), t,
        dlg->button(1063), dlg->button(1066), dlg->button(1100)};
    QWidget* w = dlg->button(1);
    for (QWidget* next : expected) {
      w = w->nextInFocusChain();
      while (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
             (w != t && w->parentWidget() != dlg.get())) {
        w = w->nextInFocusChain();
      }
      QCOMPARE(w, next);
    }
  }

  void anEmptyListShowsAnEmptyTable() {
    auto dlg = Open();
    QCOMPARE(dlg->table()->rowCount(), 0);
  }

  void escapeClosesLikeOk() {
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
  }

  void theDeleteKeyDeletesLikeTheDeleteButton() {
    AddCalls({"A0", "A1", "A2"});
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QTableWidget* t = dlg->table();
    SelectRows(t, {1});
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(Calls(), QStringList({"A0", "A2"}));
    QCOMPARE(Column(t, 0), Calls());
    // Several rows: the same question as the button asks.
    prompts_.yes = false;
    SelectRows(t, {0, 1});
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(prompts_.yesNoQuestions.size(), 1);
    QCOMPARE(Calls(), QStringList({"A0", "A2"}));
  }

  void cancelLeavesTheListAsItWasButForWhatOthersAdded() {
    AddCalls({"B2", "A1", "C3"});
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    SelectRows(dlg->table(), {0});
    dlg->button(1053)->click();
    // A live QSO comes in while the dialog is open.
    AddCalls({"LIVE"});
    dlg->button(1100)->click();
    QCOMPARE(Calls(), QStringList({"A1", "C3", "LIVE"}));
    dlg->button(2)->click();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(Calls(), QStringList({"B2", "A1", "C3", "LIVE"}));
  }

  void addTakesTheTypedQso() {
    AddCalls({"W1AW"});
    auto dlg = Open();
    WhenShown<EditQsoDialog>([](EditQsoDialog* edit) {
      QCOMPARE(edit->windowTitle(), QStringLiteral("Edit QSO Information"));
      QVERIFY(Box(edit, D::Field::kCall)->text().isEmpty());
      const struct {
        D::Field field;
        const char* text;
      } typed[] = {{D::Field::kCall, "DL1ABC"}, {D::Field::kDate, "01-Apr-03"},
                   {D::Field::kTime, "23:59"},  {D::Field::kFreqMode, "7010 CW"},
                   {D::Field::kPower, "5W"},    {D::Field::kReport, "579"}};
      for (const auto& t : typed) QTest::keyClicks(Box(edit, t.field), QString::fromLatin1(t.text));
      EditButton(edit, "1")->click();
    });
    dlg->button(1052)->click();
    QCOMPARE(Calls(), QStringList({"W1AW", "DL1ABC"}));
    const QsoRecord& r = *app_->qsos.At(1);
    QCOMPARE(TextOf(r.date), "01-Apr-03");
    QCOMPARE(TextOf(r.time), "23:59");
    QCOMPARE(TextOf(r.freqMode), "7010 CW");
    QCOMPARE(TextOf(r.power), "5W");
    QCOMPARE(TextOf(r.report), "579");
    QCOMPARE(Column(dlg->table(), 0), Calls());
  }

  void addOnAFullListShowsTheMessageAndNoDialog() {
    for (int i = 0; i < QsoList::kCapacity; ++i) AddCalls({"X"});
    auto dlg = Open();
    dlg->button(1052)->click();
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QCOMPARE(app_->qsos.Count(), QsoList::kCapacity);
  }

  void editTwoSelectedRowsWithTheFirstCancelled() {
    AddCalls({"A0", "A1", "A2", "A3", "A4", "A5"});
    auto dlg = Open();
    SelectRows(dlg->table(), {2, 5});
    WhenShown<EditQsoDialog>([](EditQsoDialog* first) {
      QCOMPARE(Box(first, D::Field::kCall)->text(), QStringLiteral("A2"));
      Retype(Box(first, D::Field::kCall), QStringLiteral("NOT2"));
      WhenShown<EditQsoDialog>([](EditQsoDialog* second) {
        QCOMPARE(Box(second, D::Field::kCall)->text(), QStringLiteral("A5"));
        Retype(Box(second, D::Field::kReport), QStringLiteral("339"));
        QTest::keyClick(Box(second, D::Field::kReport), Qt::Key_Return);
      });
      EditButton(first, "2")->click();
    });
    dlg->button(1054)->click();
    QCOMPARE(Calls(), QStringList({"A0", "A1", "A2", "A3", "A4", "A5"}));
    QCOMPARE(TextOf(app_->qsos.At(5)->report), "339");
    QCOMPARE(TextOf(app_->qsos.At(2)->report), "599");
    QCOMPARE(dlg->table()->item(5, 5)->text(), QStringLiteral("339"));
  }

  void editWritesFieldsBackAndMoreFieldsShowsTheEmptyOnes() {
    QsoFields fields;
    fields.Set(QsoField::kName, "Hiram");
    app_->Store().Change([&](QsoList& l) {
      l.Append({"W1AW", "15-Mar-02", "12:34", "14025 CW", " ", "599"}, fields);
    });
    auto dlg = Open();
    QCOMPARE(dlg->table()->columnCount(), 7);
    QCOMPARE(dlg->table()->horizontalHeaderItem(6)->text(), QStringLiteral("Name"));
    SelectRows(dlg->table(), {0});
    WhenShown<EditQsoDialog>([](EditQsoDialog* edit) {
      QLineEdit* name = edit->fieldBox(QsoField::kName);
      QLineEdit* via = edit->fieldBox(QsoField::kQslVia);
      QCOMPARE(name->objectName(), QStringLiteral("NAME"));
      QCOMPARE(name->text(), QStringLiteral("Hiram"));
      QVERIFY(name->isVisibleTo(edit));
      QVERIFY(!via->isVisibleTo(edit));
      QVERIFY(edit->moreFieldsButton()->isVisibleTo(edit));
      edit->moreFieldsButton()->click();
      for (const QsoFieldRow& row : kQsoFieldRows) {
        QVERIFY2(edit->fieldBox(row.field)->isVisibleTo(edit), row.adifName.data());
      }
      name->setText(QStringLiteral("Zoë"));  // keyClicks types ASCII only
      Retype(via, QStringLiteral("DL1XYZ"));
      edit->moreFieldsButton()->click();
      QVERIFY(!via->isVisibleTo(edit));
      QVERIFY(name->isVisibleTo(edit));
      EditButton(edit, "1")->click();
    });
    dlg->button(1054)->click();
    const QsoRecord& r = *app_->qsos.At(0);
    const std::string_view name = r.fields.Get(QsoField::kName);
    QCOMPARE(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
             QStringLiteral("Zoë"));
    QCOMPARE(r.fields.Get(QsoField::kQslVia), "DL1XYZ");
    QCOMPARE(dlg->table()->columnCount(), 8);
    QCOMPARE(dlg->table()->horizontalHeaderItem(7)->text(), QStringLiteral("QSL via"));
    QCOMPARE(dlg->table()->item(0, 6)->text(), QStringLiteral("Zoë"));
    QCOMPARE(dlg->table()->item(0, 7)->text(), QStringLiteral("DL1XYZ"));
  }

  void columnsWidenToShowALongTextWhole() {
    AddCalls({"W1AW"});
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    app_->Store().Change([&](QsoList& l) {
      l.Append({"DL1ABC/P/MM/QRP123", "15-Mar-02", "12:34", "14025.50000 / RTTY", " ", "5"});
    });
    dlg->button(1100)->click();
    QTableWidget* t = dlg->table();
    for (int c : {0, 3}) {
      const QString text = t->item(0, c)->text();  // sorted first
      QVERIFY2(t->columnWidth(c) > t->fontMetrics().horizontalAdvance(text), qPrintable(text));
    }
  }

  void resizableAndOpensAtTheSizeItWasClosedAt() {
    QSize closedAt;
    {
      auto dlg = Open();
      QVERIFY(dlg->isSizeGripEnabled());
      dlg->show();
      QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
      closedAt = dlg->size() + QSize(150, 90);
      dlg->resize(closedAt);
      QTRY_COMPARE(dlg->size(), closedAt);
      dlg->button(1)->click();
    }
    auto dlg = Open();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QCOMPARE(dlg->size(), closedAt);
  }

  void editTakesALongerTextBackUnchangedAndRefusesItChanged() {
    app_->Store().Change([&](QsoList& l) {
      l.Append({"W1AW", "15-Mar-02", "12:34", "14025.5000 / RTT", " ", "599"});
    });
    auto dlg = Open();
    // A QSO as it came in, opened and closed with OK, stays as it is.
    SelectRows(dlg->table(), {0});
    WhenShown<EditQsoDialog>([](EditQsoDialog* edit) {
      EditButton(edit, "1")->click();
      QVERIFY(!edit->isVisible());
    });
    dlg->button(1054)->click();
    QVERIFY(messages_.texts.empty());
    QCOMPARE(TextOf(app_->qsos.At(0)->freqMode), "14025.5000 / RTT");

    SelectRows(dlg->table(), {0});
    WhenShown<EditQsoDialog>([this](EditQsoDialog* edit) {
      QLineEdit* call = Box(edit, D::Field::kCall);
      Retype(call, QStringLiteral("ABCDEFGHIJKLMNOP"));
      // A 13th character can't be typed.
      QCOMPARE(call->text(), QStringLiteral("ABCDEFGHIJKL"));
      QLineEdit* freq = Box(edit, D::Field::kFreqMode);
      // A longer text from the list is shown whole.
      QCOMPARE(freq->text(), QStringLiteral("14025.5000 / RTT"));
      // Changed, it must fit the box's limit.
      freq->setSelection(15, 1);
      QTest::keyClicks(freq, QStringLiteral("X"));
      QCOMPARE(freq->text(), QStringLiteral("14025.5000 / RTX"));
      EditButton(edit, "1")->click();
      QVERIFY(edit->isVisible());
      QCOMPARE(messages_.texts,
               std::vector<std::string>{"Freq/Mode: please enter no more than 15 characters."});
      QCOMPARE(edit->focusWidget(), freq);
      freq->setCursorPosition(freq->text().size());
      QTest::keyClick(freq, Qt::Key_Backspace);
      EditButton(edit, "1")->click();
      QVERIFY(!edit->isVisible());
    });
    dlg->button(1054)->click();
    QCOMPARE(TextOf(app_->qsos.At(0)->call), "ABCDEFGHIJKL");
    QCOMPARE(TextOf(app_->qsos.At(0)->freqMode), "14025.5000 / RT");
  }

  // What doesn't fit a box is cut, and the dialog says which box cut how much.
  void aCutEntryIsNamedWithWhatWasCut() {
    EditQsoForm form;
    EditQsoDialog dlg(nullptr, form, app_->settings, messages_);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* note = dlg.findChild<QLabel*>(QStringLiteral("cutNote"));
    QVERIFY(note != nullptr);
    QVERIFY(!note->isVisible());

    // Pasted whole: as much as fits is kept.
    QLineEdit* power = Box(&dlg, D::Field::kPower);
    power->setFocus();
    power->insert(QStringLiteral("100 W into EFHW antenna"));
    QCOMPARE(power->text(), QStringLiteral("100 W "));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("Pwr Out: 17 characters were cut; the box takes no more than 6."));

    // Typed key by key: the keys that no longer fit are counted together.
    QLineEdit* call = Box(&dlg, D::Field::kCall);
    call->setFocus();
    QTest::keyClicks(call, QStringLiteral("DL1ABC/PORTABLE"));
    QCOMPARE(call->text(), QStringLiteral("DL1ABC/PORTA"));
    QCOMPARE(note->text(),
             QStringLiteral("Call: 3 characters were cut; the box takes no more than 12."));
    // Made room for, the box takes typing again and counts a later cut afresh.
    QTest::keyClick(call, Qt::Key_Backspace);
    QTest::keyClicks(call, QStringLiteral("XY"));
    QCOMPARE(call->text(), QStringLiteral("DL1ABC/PORTX"));
    QCOMPARE(note->text(),
             QStringLiteral("Call: 1 character was cut; the box takes no more than 12."));
    QVERIFY(messages_.texts.empty());
  }

  void deleteOfSeveralRowsAsksFirstAndOfOneDoesNot() {
    AddCalls({"A0", "A1", "A2", "A3"});
    auto dlg = Open();
    SelectRows(dlg->table(), {0, 2});
    prompts_.yes = false;
    dlg->button(1053)->click();
    QCOMPARE(prompts_.yesNoQuestions, QStringList({"Delete the 2 selected QSOs?"}));
    QCOMPARE(app_->qsos.Count(), 4);

    prompts_.yes = true;
    dlg->button(1053)->click();
    QCOMPARE(Column(dlg->table(), 0), QStringList({"A1", "A3"}));
    QCOMPARE(Calls(), QStringList({"A1", "A3"}));

    SelectRows(dlg->table(), {1});
    dlg->button(1053)->click();
    QCOMPARE(prompts_.yesNoQuestions.size(), 2);
    QCOMPARE(Calls(), QStringList({"A1"}));
    QVERIFY(messages_.texts.empty());
  }

  void editAndDeleteWithNothingSelectedDoNothing() {
    AddCalls({"A0"});
    auto dlg = Open();
    dlg->button(1054)->click();  // an Edit QSO dialog would wait here for a user
    dlg->button(1053)->click();
    QVERIFY(messages_.texts.empty());
    QCOMPARE(app_->qsos.Count(), 1);
  }

  void sortByCallReordersListAndTable() {
    AddCalls({"W1AW", "k1abc", "K1ABC"});
    auto dlg = Open();
    dlg->button(1100)->click();
    QCOMPARE(Column(dlg->table(), 0), QStringList({"K1ABC", "W1AW", "k1abc"}));
    QCOMPARE(Calls(), QStringList({"K1ABC", "W1AW", "k1abc"}));
  }

  void selectFontTakesFaceStyleSizeAndColour() {
    QString family;
    for (const QString& f : QFontDatabase::families()) {
      for (const QString& style : QFontDatabase::styles(f)) {
        const QFont font = QFontDatabase::font(f, style, 12);
        if (font.bold() && font.italic() && family.isEmpty()) family = f;
      }
    }
    if (family.isEmpty()) QSKIP("no font with a bold italic style is installed");
    auto dlg = Open();
    WhenShown<QFontDialog>([&](QFontDialog* fonts) {
      QCOMPARE(fonts->currentFont().pointSize(), 12);
      fonts->setCurrentFont(QFont(family, 18, QFont::Bold, true));
      WhenShown<QColorDialog>([](QColorDialog* colors) {
        colors->setCurrentColor(QColor(255, 0, 0));
        colors->accept();
      });
      ColorButton(fonts)->click();
      fonts->accept();
    });
    dlg->button(1063)->click();
    QCOMPARE(QString::fromLatin1(app_->qsoStyle.face.view()), family);
    QCOMPARE(app_->qsoStyle.size, 18);
    QCOMPARE(app_->qsoStyle.weight, 700);
    QCOMPARE(app_->qsoStyle.italic, 1);
    QCOMPARE(app_->qsoStyle.color, Colour{0x0000FF});
  }

  void qsoColourUsesAndKeepsTheCustomColours() {
    auto dlg = Open();
    app_->qsoStyle.color = Colour{0x00AA00};
    WhenShown<QColorDialog>([this](QColorDialog* colors) {
      QCOMPARE(colors->currentColor(), ToQColor(Colour{0x00AA00}));
      QCOMPARE(QColorDialog::customColor(2), ToQColor(app_->settings.customColors[2]));
      QColorDialog::setCustomColor(5, QColor(1, 2, 3));
      colors->setCurrentColor(QColor(0, 0, 255));
      colors->accept();
    });
    dlg->button(1066)->click();
    QCOMPARE(app_->qsoStyle.color, Colour{0xFF0000});
    QCOMPARE(app_->settings.customColors[5], Colour{0x030201});
  }

  void aTransferWhileOpenShowsAtOnce() {
    TransferReceiver receiver(CopyDataHandler(*app_));
    QString error;
    QVERIFY2(receiver.Listen(&error), qPrintable(error));
    AddCalls({"A0"});
    const QString file = dir_.filePath(QStringLiteral("two.bin"));
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      const std::string block = test::TransferRecord("W1AW") + test::TransferRecord("K1ABC");
      f.write(block.data(), static_cast<qint64>(block.size()));
    }
    {
      auto dlg = Open(&receiver);
      dlg->show();
      QProcess sender;
      sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), file});
      QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 10000);
      QCOMPARE(sender.exitCode(), 0);
      QCOMPARE(Column(dlg->table(), 0), QStringList({"A0", "W1AW", "K1ABC"}));
    }
    // Once the dialog has closed, the main window's handling alone takes the messages again.
    QProcess sender;
    sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), file});
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 10000);
    QCOMPARE(app_->qsos.Count(), 5);
    QCOMPARE(receiver.handledCount(), 2);
  }
};

QTEST_MAIN(QsoListDialogTest)
#include "qso_list_dialog_test.moc"
