#include "app/child_frame.h"

#include <QCloseEvent>

#include "app/app_icons.h"
#include "app/doc_template.h"
#include "card/carteo_document.h"
#include "render/carteo_view.h"

namespace carteo {

CChildFrame::CChildFrame(CarteoDocument* doc, CCarteoApp& app,
                         std::function<bool(CChildFrame*)> mayClose, QWidget* parent)
    : QMdiSubWindow(parent), doc_(doc), mayClose_(std::move(mayClose)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(DocumentIcon());
  view_ = new CCarteoView(doc, app, this);
  setWidget(view_);
  connect(doc, &CarteoDocument::titleChanged, this, &CChildFrame::UpdateTitle);
  UpdateTitle();
}

void CChildFrame::setFrameNumber(int index, int count) {
  index_ = index;
  count_ = count;
  UpdateTitle();
}

void CChildFrame::UpdateTitle() {
  // "[*]" shows the modified flag.
  setWindowTitle(QString::fromStdString(FrameTitle(doc_->title().toStdString(), index_, count_)) +
                 QStringLiteral("[*]"));
  setWindowModified(doc_->isModified());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (mayClose_ && !mayClose_(this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace carteo
