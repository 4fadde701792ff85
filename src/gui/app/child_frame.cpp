/*
 * Holds one document in an MDI sub-window with a card view. It keeps its title in step with the
 * document's title, its frame number and the modified flag. An optional callback decides whether
 * it may close.
 */
#include "app/child_frame.h"

#include <QCloseEvent>

#include "app/app_icons.h"
#include "app/doc_template.h"
#include "card/carteo_document.h"
#include "render/card_view.h"

namespace carteo {

ChildFrame::ChildFrame(CarteoDocument* doc, AppState& app,
                       std::function<bool(ChildFrame*)> mayClose, QWidget* parent)
    : QMdiSubWindow(parent), doc_(doc), mayClose_(std::move(mayClose)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(DocumentIcon());
  view_ = new CardView(doc, app, this);
  setWidget(view_);
  connect(doc, &CarteoDocument::titleChanged, this, &ChildFrame::UpdateTitle);
  UpdateTitle();
}

void ChildFrame::setFrameNumber(int index, int count) {
  index_ = index;
  count_ = count;
  UpdateTitle();
}

void ChildFrame::UpdateTitle() {
  // "[*]" shows the modified flag.
  setWindowTitle(QString::fromStdString(FrameTitle(doc_->title().toStdString(), index_, count_)) +
                 QStringLiteral("[*]"));
  setWindowModified(doc_->isModified());
}

void ChildFrame::closeEvent(QCloseEvent* event) {
  // An empty callback lets the frame close; a false answer keeps it open and emits no closed
  // signal.
  if (mayClose_ && !mayClose_(this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace carteo
