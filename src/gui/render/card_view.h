#pragma once
// The card view: one printed page, of the paper chosen in Print Setup (Letter until one is chosen),
// at its real size on the screen, scrollable, with the cards at their places filled with the QSOs
// of the list as that page prints: page 1 until a live QSO takes the view to its page, or the user
// goes to another with Ctrl+Page Down and Ctrl+Page Up. View > Zoom shows it larger or smaller. It
// is also the view through which its document is printed and previewed. The mouse changes nothing;
// the status bar names the bureau bundle of the card under it.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <chrono>
#include <optional>

#include "render/paint_cache.h"
#include "render/paper.h"

namespace carteo {

class CarteoDocument;
class AppState;

class CardView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  CardView(CarteoDocument* doc, AppState& app, QWidget* parent = nullptr);

  CarteoDocument* document() const { return doc_; }
  // The application whose QSO list and QSO data style the view's pages show.
  const AppState& app() const { return app_; }
  PaintCache& paintCache() { return cache_; }
  // The page's size in pixels of this screen at the view's zoom.
  QSize pageSizeInPixels() const;
  // The page shows `paper`, upright or turned on its side (`landscape`).
  void setPaper(const Paper& paper, bool landscape);
  // The page in hundredths of an inch.
  Sheet page() const { return page_; }
  // The zoom in percent of the page's real size.
  int zoom() const { return zoom_; }
  void setZoom(int percent);
  void zoomIn();
  void zoomOut();
  // The zoom at which the whole page fits the window without scroll bars.
  void fitPage();
  // What the status bar shows with the mouse at `pos` of the viewport: the bureau bundle of the
  // card there; empty off the cards.
  QString statusAt(QPoint pos) const;

  // The page shown, from 1; a page the list no longer fills shows as its last one.
  int shownPage() const;
  void showPage(int page);
  // How long ago the user last scrolled the view or turned its page; nothing when they never did.
  std::optional<std::chrono::milliseconds> sinceUserScroll() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void UpdateScrollBars();

  CarteoDocument* doc_;
  const AppState& app_;
  PaintCache cache_;
  int zoom_;
  Sheet page_ = SheetOf(kLetterPaper, false);
  int shownPage_ = 1;
  QElapsedTimer sinceUserScroll_;  // started at each scroll or page turn of the user's
  QString shownStatus_;
};

}  // namespace carteo
