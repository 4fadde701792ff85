#include "render/card_view.h"

#include <QPainter>
#include <QScrollBar>

#include "app/app_state.h"
#include "card/carteo_document.h"
#include "render/page_composer.h"
#include "render/page_export.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
constexpr int kLinesPerPage = 10;  // a scroll arrow moves a tenth of the window
}  // namespace

CardView::CardView(CarteoDocument* doc, AppState& app, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), app_(app) {
  setFocusPolicy(Qt::StrongFocus);
  connect(doc, &CarteoDocument::viewsNeedUpdate, viewport(), qOverload<>(&QWidget::update));
}

QSize CardView::pageSizeInPixels() const {
  return QSize(kPageWidth * logicalDpiX() / 100, kPageHeight * logicalDpiY() / 100);
}

void CardView::UpdateScrollBars() {
  const QSize page = pageSizeInPixels();
  const QSize area = viewport()->size();
  horizontalScrollBar()->setRange(0, qMax(0, page.width() - area.width()));
  verticalScrollBar()->setRange(0, qMax(0, page.height() - area.height()));
  horizontalScrollBar()->setPageStep(area.width());
  verticalScrollBar()->setPageStep(area.height());
  horizontalScrollBar()->setSingleStep(qMax(1, area.width() / kLinesPerPage));
  verticalScrollBar()->setSingleStep(qMax(1, area.height() / kLinesPerPage));
}

void CardView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void CardView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  UpdateScrollBars();
}

void CardView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
  painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  painter.fillRect(QRect(QPoint(0, 0), pageSizeInPixels()), Qt::white);
  // The page's top-left corner is the origin of the card geometry.
  QPainterSurface surface(painter, logicalDpiY(), cache_);
  const CardDocument& doc = doc_->doc();
  DrawPage(surface, doc.card, doc.LoadedWallpaper(), app_.qsos, app_.qsoStyle, 1);
}

}  // namespace carteo
