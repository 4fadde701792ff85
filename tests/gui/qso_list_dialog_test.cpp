// The QSO List dialog on screen, driven as a user would: buttons, selections, the keyboard, and
// a transfer from another process while it is open.

#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../core/support/transfer_record.h"
#include "app/carteo_app.h"
#include "app/memory_profile.h"
#include "app/repaint_port.h"
#include "qso/qso_list_dialog.h"
#include "qso/transfer_receiver.h"
#include "util/fixed_text.h"

using namespace carteo;

namespace {
class NoView : public RepaintPort {
 public:
  void RepaintActiveView() override {}
};

// Stands in for the Edit QSO dialog where a test is about the list dialog alone.
class NoEditDialog : public EditQSODialogPort {
 public:
  bool DoModal(CEditQSODlg&) override {
    ++opened;
    return false;
  }
  int opened = 0;
};
}  // namespace

class QsoListDialogTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  MemoryProfile profile_;
  std::unique_ptr<CCarteoApp> app_;
  RecordingMessages messages_;
  NoEditDialog noEdit_;

  void AddCalls(std::initializer_list<const char*> calls) {
    for (const char* c : calls)
      app_->qsos.Append({c, "15-Mar-02", "12:34", "14025 CW", " ", "599"});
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
    return std::make_unique<QsoListDialog>(nullptr, *app_, messages_, noEdit_, receiver);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void init() {
    app_ = std::make_unique<CCarteoApp>(profile_);
    app_->qsos.Reset();
    messages_.texts.clear();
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
      QCOMPARE(t->columnWidth(c), width * shares[c] / 472);
    }
    QCOMPARE(Column(t, 0), QStringList({"W1AW", "K1ABC", "9A1A"}));
    QCOMPARE(t->item(1, 3)->text(), QStringLiteral("14025 CW"));
    QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(t->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!t->horizontalHeader()->sectionsClickable());

    const struct {
      int id;
      const char* text;
    } buttons[] = {{1, "OK"},         {2, "Cancel"},   {1052, "&Add"},
                   {1053, "&Delete"}, {1054, "&Edit"}, {1100, "Sort by Call"}};
    for (const auto& b : buttons) {
      QVERIFY2(dlg->button(b.id) != nullptr, b.text);
      QCOMPARE(dlg->button(b.id)->text(), QString::fromLatin1(b.text));
    }
    QVERIFY(!dlg->button(2)->isVisible());
    QVERIFY(!dlg->button(2)->isEnabled());
    QVERIFY(dlg->button(1)->isDefault());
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

  void deleteWithTwoRowsSelectedDeletesNothing() {
    AddCalls({"A0", "A1", "A2"});
    auto dlg = Open();
    SelectRows(dlg->table(), {0, 2});
    dlg->button(1053)->click();
    QCOMPARE(messages_.texts, std::vector<std::string>{"Only one QSO may be deleted at a time"});
    QCOMPARE(app_->qsos.Count(), 3);

    SelectRows(dlg->table(), {1});
    dlg->button(1053)->click();
    QCOMPARE(Column(dlg->table(), 0), QStringList({"A0", "A2"}));
    QCOMPARE(app_->qsos.Count(), 2);
  }

  void editAndDeleteWithNothingSelectedDoNothing() {
    AddCalls({"A0"});
    auto dlg = Open();
    dlg->button(1054)->click();
    dlg->button(1053)->click();
    QCOMPARE(noEdit_.opened, 0);
    QVERIFY(messages_.texts.empty());
    QCOMPARE(app_->qsos.Count(), 1);
  }

  void sortByCallReordersListAndTable() {
    AddCalls({"W1AW", "k1abc", "K1ABC"});
    auto dlg = Open();
    dlg->button(1100)->click();
    QCOMPARE(Column(dlg->table(), 0), QStringList({"K1ABC", "W1AW", "k1abc"}));
    QCOMPARE(TextOf(app_->qsos.At(0)->call), "K1ABC");
  }

  void aTransferWhileOpenShowsAtOnce() {
    NoView view;
    TransferReceiver receiver(CopyDataHandler(*app_, view));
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
