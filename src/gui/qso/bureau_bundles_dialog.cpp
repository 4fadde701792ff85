/*
 * Fills a read-only four-column table with one row per bundle, in the order given: the name, its
 * cards, its QSOs, and kNoBureauMark in the last column when the entity has no forwarding bureau.
 * Cards and QSOs are summed while the rows are filled, and the totals are shown in a label under
 * the table.
 */
#include "qso/bureau_bundles_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace carteo {

BureauBundlesDialog::BureauBundlesDialog(QWidget* parent, const std::vector<BundleCount>& bundles)
    : QDialog(parent), table_(new QTableWidget(this)) {
  setWindowTitle(QStringLiteral("Bureau Bundles"));
  setSizeGripEnabled(true);
  table_->setObjectName(QStringLiteral("bundles"));
  table_->setColumnCount(4);
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Bundle"), QStringLiteral("Cards"), QStringLiteral("QSOs"), QString()});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The row count is set first, so the loop's bound, rowCount(), equals bundles.size() and every
  // index into `bundles` is in range.
  table_->setRowCount(static_cast<int>(bundles.size()));
  int cards = 0;
  int qsos = 0;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const BundleCount& b = bundles[static_cast<std::size_t>(row)];
    // Numbers are right-aligned so that their digits line up down the column.
    const auto number = [](int n) {
      auto* item = new QTableWidgetItem(QString::number(n));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return item;
    };
    table_->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(b.name)));
    table_->setItem(row, 1, number(b.cards));
    table_->setItem(row, 2, number(b.qsos));
    table_->setItem(row, 3,
                    new QTableWidgetItem(
                        b.noBureau ? QString::fromLatin1(kNoBureauMark.data(), kNoBureauMark.size())
                                   : QString()));
    cards += b.cards;
    qsos += b.qsos;
  }
  // Columns are fitted to their contents first; only then does the last one, the mark column,
  // stretch to fill the rest of the width.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* total = new QLabel(QStringLiteral("%1 cards with %2 QSOs in %3 bundles")
                               .arg(cards)
                               .arg(qsos)
                               .arg(bundles.size()),
                           this);
  total->setObjectName(QStringLiteral("total"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close emits rejected, so the dialog always ends as rejected; it only shows counts and has
  // nothing to accept.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(total);
  layout->addWidget(buttons);
  resize(360, 420);
}

}  // namespace carteo
