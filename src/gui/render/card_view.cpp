#include "render/card_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <algorithm>

#include "app/app_state.h"
#include "card/carteo_document.h"
#include "render/bureau_cards.h"
#include "render/page_composer.h"
#include "render/past_edge.h"
#include "render/qpainter_surface.h"
#include "render/zoom.h"

namespace carteo {

namespace {
constexpr int kLinesPerPage = 10;  // a scroll arrow moves a tenth of the window
}  // namespace

CardView::CardView(CarteoDocument* doc, AppState& app, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), app_(app), zoom_(kZoomActualSize) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  connect(doc, &CarteoDocument::viewsNeedUpdate, viewport(), qOverload<>(&QWidget::update));
  // The scroll bars report what the user does to them (arrows, dragging, the wheel, the keys), not
  // the moves that a zoom makes.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { sinceUserScroll_.start(); });
  }
}

int CardView::shownPage() const {
  return std::clamp(shownPage_, 1, PageCount(doc_->doc().card, app_.qsos));
}

void CardView::showPage(int page) {
  if (page == shownPage_) return;
  shownPage_ = page;
  viewport()->update();
}

std::optional<std::chrono::milliseconds> CardView::sinceUserScroll() const {
  if (!sinceUserScroll_.isValid()) return std::nullopt;
  return std::chrono::milliseconds(sinceUserScroll_.elapsed());
}

void CardView::keyPressEvent(QKeyEvent* event) {
  const bool pageKey = event->modifiers() == Qt::ControlModifier &&
                       (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp);
  if (!pageKey) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int page = shownPage() + (event->key() == Qt::Key_PageDown ? 1 : -1);
  showPage(std::clamp(page, 1, PageCount(doc_->doc().card, app_.qsos)));
  sinceUserScroll_.start();
}

QSize CardView::pageSizeInPixels() const {
  // Hundredths of an inch times dots per inch times percent.
  return QSize(page_.width * logicalDpiX() * zoom_ / 10000,
               page_.height * logicalDpiY() * zoom_ / 10000);
}

void CardView::setPaper(const Paper& paper, bool landscape) {
  const Sheet page = SheetOf(paper, landscape);
  if (page.width == page_.width && page.height == page_.height) return;
  page_ = page;
  UpdateScrollBars();
  viewport()->update();
}

void CardView::setZoom(int percent) {
  if (percent == zoom_) return;
  // The point in the middle of the window stays there.
  const qreal ratio = qreal(percent) / zoom_;
  const QSize area = viewport()->size();
  const qreal midX = (horizontalScrollBar()->value() + area.width() / 2.0) * ratio;
  const qreal midY = (verticalScrollBar()->value() + area.height() / 2.0) * ratio;
  zoom_ = percent;
  UpdateScrollBars();
  horizontalScrollBar()->setValue(qRound(midX - area.width() / 2.0));
  verticalScrollBar()->setValue(qRound(midY - area.height() / 2.0));
  viewport()->update();
}

void CardView::zoomIn() {
  setZoom(ZoomIn(zoom_));
}

void CardView::zoomOut() {
  setZoom(ZoomOut(zoom_));
}

void CardView::fitPage() {
  // Both sizes in hundredths of a pixel, so the page's size is not rounded before the fit.
  const QSize area = maximumViewportSize();
  setZoom(FitPageZoom(page_.width * logicalDpiX(), page_.height * logicalDpiY(), area.width() * 100,
                      area.height() * 100));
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
  const qreal dotsPerInch = logicalDpiY() * zoom_ / qreal(kZoomActualSize);
  const CardDocument& doc = doc_->doc();
  std::vector<ElementOverflow> past;
  const int page = shownPage();
  {
    QPainterSurface surface(painter, dotsPerInch, cache_, QPainterSurface::Target::kScreen);
    DrawPage(surface, doc.card, ResourcesOf(doc), app_.qsos, app_.qsoStyle, page);
    past = ElementsPastEdge(doc.card, surface);
  }
  MarkPastEdge(painter, dotsPerInch, doc.card, past, CardsOnPage(doc.card, app_.qsos, page));
}

QString CardView::statusAt(QPoint pos) const {
  // The point in hundredths of an inch from the page's top-left corner, y upward.
  const qreal dotsPerInch = logicalDpiY() * zoom_ / qreal(kZoomActualSize);
  const auto x = static_cast<int>((pos.x() + horizontalScrollBar()->value()) * 100 / dotsPerInch);
  const auto y = static_cast<int>(-(pos.y() + verticalScrollBar()->value()) * 100 / dotsPerInch);
  const CardDocument& doc = doc_->doc();
  const std::optional<std::int64_t> card = CardAt(doc.card, app_.qsos, shownPage(), x, y);
  if (!card) return {};
  return QString::fromStdString(
      CardBundleText(doc.card, app_.qsos, *card, doc.countries, app_.noBureau));
}

void CardView::mouseMoveEvent(QMouseEvent* event) {
  const QString text = statusAt(event->position().toPoint());
  if (text != shownStatus_) {
    shownStatus_ = text;
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
  }
  QAbstractScrollArea::mouseMoveEvent(event);
}

}  // namespace carteo
