/*
 * Shows the print history, grouped into days by GroupByDay and read once at construction, as a
 * tree with one top-level row per day and that day's QSOs under it. Each day row stores its index
 * in days_ under kDayRole, and CurrentDay climbs from a QSO row to its day to find that index. Put
 * Back hands the chosen day's QSOs to PutBackDay and shows either the count put back or the
 * store's error. The button is enabled only while some row is current.
 */
#include "qso/printed_dialog.h"

#include <QBoxLayout>
#include <QHeaderView>

#include "app/text_codec.h"
#include "base/fixed_text.h"

namespace carteo {

namespace {

// History texts are taken as Latin-1, while the QSO's own fields go through FromCp1252.
QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A day's row holds its index in the history; a QSO's row holds none.
constexpr int kDayRole = Qt::UserRole;

}  // namespace

PrintedDialog::PrintedDialog(QWidget* parent, QsoStore& store, MessageSink& messages)
    : QDialog(parent),
      store_(store),
      messages_(messages),
      days_(GroupByDay(store.History())),
      tree_(new QTreeWidget(this)),
      putBack_(new QPushButton(QStringLiteral("&Put Back on the List"), this)) {
  setWindowTitle(QStringLiteral("Printed QSOs"));
  setSizeGripEnabled(true);

  tree_->setObjectName(QStringLiteral("history"));
  tree_->setHeaderLabels({QStringLiteral("Printed"), QStringLiteral("How"), QStringLiteral("Call"),
                          QStringLiteral("Date"), QStringLiteral("Time"),
                          QStringLiteral("Freq/Mode")});
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  tree_->setMinimumSize(520, 300);
  for (std::size_t d = 0; d < days_.size(); ++d) {
    const PrintedDay& day = days_[d];
    auto* dayRow = new QTreeWidgetItem(tree_);
    const qsizetype n = static_cast<qsizetype>(day.qsos.size());
    // The singular is used only when n is 1: "(1 QSO)", but "(3 QSOs)".
    dayRow->setText(0, (n == 1 ? QStringLiteral("%1 (%2 QSO)") : QStringLiteral("%1 (%2 QSOs)"))
                           .arg(Latin(day.day))
                           .arg(n));
    // QSO rows get no kDayRole data, so CurrentDay finds an invalid variant on them and must climb
    // to the parent first.
    dayRow->setData(0, kDayRole, static_cast<int>(d));
    // The day text spans all six columns instead of squeezing into the first.
    dayRow->setFirstColumnSpanned(true);
    for (const PrintedQso& printed : day.qsos) {
      const QsoRecord& r = printed.qso;
      auto* row = new QTreeWidgetItem(dayRow);
      row->setText(0, Latin(TimeOfDay(printed)));
      row->setText(1, Latin(printed.how));
      row->setText(2, FromCp1252(TextOf(r.call)));
      row->setText(3, FromCp1252(TextOf(r.date)));
      row->setText(4, FromCp1252(TextOf(r.time)));
      row->setText(5, FromCp1252(TextOf(r.freqMode)));
    }
  }
  // The latest day is the one a reprint is most often wanted for.
  if (QTreeWidgetItem* latest = tree_->topLevelItem(0)) {
    latest->setExpanded(true);
    tree_->setCurrentItem(latest);
  }
  for (int c = 0; c < tree_->columnCount(); ++c) tree_->resizeColumnToContents(c);

  putBack_->setObjectName(QStringLiteral("putBack"));
  // Not auto-default, so Enter presses Close, the default, and never puts a day back by accident.
  putBack_->setAutoDefault(false);
  // Checked now for the row selected above, and again at every change of the current row by the
  // connection below.
  putBack_->setEnabled(CurrentDay() != nullptr);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("close"));
  close->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(putBack_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_, 1);
  layout->addLayout(buttons);

  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this] { putBack_->setEnabled(CurrentDay() != nullptr); });
  connect(putBack_, &QPushButton::clicked, this, &PrintedDialog::OnPutBack);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

const PrintedDay* PrintedDialog::CurrentDay() const {
  QTreeWidgetItem* item = tree_->currentItem();
  if (item == nullptr) return nullptr;
  // Only QSO rows have a parent, and that parent is their day row.
  if (item->parent() != nullptr) item = item->parent();
  const QVariant index = item->data(0, kDayRole);
  // An index taken from kDayRole points into days_, which keeps its size while the dialog lives,
  // so it stays in range.
  return index.isValid() ? &days_[static_cast<std::size_t>(index.toInt())] : nullptr;
}

void PrintedDialog::OnPutBack() {
  const PrintedDay* day = CurrentDay();
  if (day == nullptr) return;
  // The QSOs come from the history as it was read when the dialog opened.
  const PutBackResult result = PutBackDay(store_, day->qsos);
  // On success the message counts the QSOs put back; on failure it shows the store's own error
  // text.
  messages_.Show(result.store.ok ? PutBackMessage(result.count) : result.store.error);
}

}  // namespace carteo
