#pragma once
// The card view: one printed page (8.5 x 11 inches) at its real size on the screen, scrollable,
// with the cards at their places filled with the first QSOs of the list as page 1 prints. It is
// also the view through which its document is printed and previewed. The mouse changes nothing.

#include <QAbstractScrollArea>

#include "render/page_composer.h"
#include "render/paint_cache.h"

namespace carteo {

class CarteoDocument;
class CCarteoApp;

class CCarteoView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  CCarteoView(CarteoDocument* doc, CCarteoApp& app, QWidget* parent = nullptr);

  CarteoDocument* document() const { return doc_; }
  // Page composition, whose m_currentPage is 1 except while printing or previewing.
  PageComposer& composer() { return composer_; }
  PaintCache& paintCache() { return cache_; }
  // The page's size in pixels of this screen.
  QSize pageSizeInPixels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateScrollBars();

  CarteoDocument* doc_;
  PageComposer composer_;
  PaintCache cache_;
};

}  // namespace carteo
