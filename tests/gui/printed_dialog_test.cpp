// The Printed dialog on screen: the history day by day, and a day put back on the list from a row
// of one of its QSOs.

#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>

#include "base/fixed_text.h"
#include "base/message_sink.h"
#include "qso/printed_dialog.h"
#include "store/qso_store.h"

using namespace carteo;

namespace {
QsoRecord Qso(const char* call) {
  QsoRecord r{};
  StoreTexts(r, {call, "15-Mar-02", "12:34", "14.025 CW", " ", "599"});
  return r;
}
}  // namespace

class PrintedDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Two printings on different days are recorded, W1AW and K1ABC together on the earlier day and
  // DL1ABC as labels on the later one, and then W1AW alone is put back on the list.
  void showsDaysNewestFirstAndPutsTheChosenDayBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto view = std::make_unique<QsoList>();
    QsoStore store(*view, dir.filePath(QStringLiteral("CarteoSavedQSOCache.bin")).toStdString());
    const std::array<QsoRecord, 2> earlier = {Qso("W1AW"), Qso("K1ABC")};
    const std::array<QsoRecord, 1> later = {Qso("DL1ABC")};
    QVERIFY(store.RecordPrinted(earlier, PrintWay::kPrint, "2026-01-02 10:00:00").ok);
    QVERIFY(store.RecordPrinted(later, PrintWay::kLabels, "2026-01-03 11:30:00").ok);
    // W1AW is back on the list before the dialog opens, so putting its day back finds it there
    // already and adds only K1ABC.
    QVERIFY(store.Change([](QsoList& list) { list.Append(TextsOf(Qso("W1AW"))); }).ok);

    RecordingMessages messages;
    PrintedDialog dlg(nullptr, store, messages);
    QTreeWidget* tree = dlg.tree();
    // One top-level row per day that has printings: 2 here for the two dates.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("2026-01-03")));
    QTreeWidgetItem* older = tree->topLevelItem(1);
    QCOMPARE(older->childCount(), 2);
    // Within the older day the W1AW row comes second, and its first column holds the printing's
    // time.
    QCOMPARE(older->child(1)->text(0), QStringLiteral("10:00:00"));
    QCOMPARE(older->child(1)->text(2), QStringLiteral("W1AW"));
    // Column 1 names the way the day's QSOs were printed; kLabels shows as "labels".
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(1), QStringLiteral("labels"));

    // The chosen row is a QSO of the older day, not the day's own row, and that is enough to
    // enable Put back.
    tree->setCurrentItem(older->child(0));
    QVERIFY(dlg.putBackButton()->isEnabled());
    dlg.putBackButton()->click();
    // The list had 1 QSO (W1AW); of the day's 2 QSOs only K1ABC is new, so the count goes to 2
    // with K1ABC appended at index 1.
    QCOMPARE(view->Count(), 2);
    QCOMPARE(TextOf(view->At(1)->call), "K1ABC");
    QCOMPARE(messages.texts.size(), std::size_t{1});
    QCOMPARE(messages.texts[0],
             std::string("1 QSO put back on the list. 1 QSO was on the list already."));
  }
};

QTEST_MAIN(PrintedDialogTest)
#include "printed_dialog_test.moc"
