// The Print Labels dialog: the roll and the sheets the template's labels fit on, and the start
// place that each allows.

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include "render/label_options_dialog.h"

using namespace carteo;

class LabelOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a template's m_blockLabel value with the item data the paper box must list, in
  // order; the first entry, with empty data, comes first in both rows.
  void offersTheSheetsTheLabelsFitOn_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("sheets");
    QTest::newRow("89 mm") << 1 << QStringList{"",       "letter-2x10", "letter-2x7",
                                               "a4-2x8", "a4-2x7",      "a4-2x8-wide"};
    QTest::newRow("102 mm") << 2 << QStringList{"", "a4-2x8-wide"};
  }
  void offersTheSheetsTheLabelsFitOn() {
    QFETCH(int, mode);
    QFETCH(QStringList, sheets);
    CardTemplate card;
    card.m_blockLabel = mode;
    LabelOptionsDialog dialog(card);
    QStringList offered;
    // Reads itemData rather than the shown text, so the rows compare sheet ids.
    for (int i = 0; i < dialog.paperBox()->count(); ++i) {
      offered << dialog.paperBox()->itemData(i).toString();
    }
    QCOMPARE(offered, sheets);
  }

  void theStartPlaceFollowsTheSheet() {
    CardTemplate card;
    LabelOptionsDialog dialog(card);
    // A roll has no places.
    QVERIFY(!dialog.startBox()->isEnabled());
    QCOMPARE(dialog.layout().sheet, nullptr);

    // Picking a4-2x7 by its data enables the start box, with 14 as its highest place.
    dialog.paperBox()->setCurrentIndex(dialog.paperBox()->findData(QStringLiteral("a4-2x7")));
    QVERIFY(dialog.startBox()->isEnabled());
    QCOMPARE(dialog.startBox()->maximum(), 14);
    // 20 is past the maximum of 14, so the spin box clamps it and layout() reports 14.
    dialog.startBox()->setValue(20);
    const LabelLayout layout = dialog.layout();
    QCOMPARE(layout.sheet, FindLabelSheet("a4-2x7"));
    QCOMPARE(layout.start, 14);

    // Going back to the first entry resets the start to 1, although 14 was chosen on the sheet.
    dialog.paperBox()->setCurrentIndex(0);
    QCOMPARE(dialog.layout().start, 1);
  }
};

QTEST_MAIN(LabelOptionsTest)
#include "label_options_test.moc"
