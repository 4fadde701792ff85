#pragma once
// QSOs > Bureau Bundles: how many cards and QSOs go into each bureau bundle, in the bureau's order,
// with the bundles whose entity has no forwarding bureau marked.

#include <QDialog>
#include <vector>

#include "render/bureau_cards.h"

class QTableWidget;

namespace carteo {

class BureauBundlesDialog : public QDialog {
  Q_OBJECT

 public:
  BureauBundlesDialog(QWidget* parent, const std::vector<BundleCount>& bundles);
  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_;
};

}  // namespace carteo
