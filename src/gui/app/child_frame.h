#pragma once
// A document window inside the main window: one card view of one document. A document may have
// several (Window > New Window); closing the last asks about unsaved changes.

#include <QMdiSubWindow>
#include <functional>

namespace carteo {

class CarteoDocument;
class AppState;
class CardView;

class ChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // `mayClose` is asked before the window closes; false keeps it open.
  ChildFrame(CarteoDocument* doc, AppState& app, std::function<bool(ChildFrame*)> mayClose,
             QWidget* parent = nullptr);

  CarteoDocument* document() const { return doc_; }
  CardView* view() const { return view_; }
  // Window `index` of `count` windows of the same document: "Carteo1", or "Carteo1:2" and so on.
  void setFrameNumber(int index, int count);
  void UpdateTitle();

 signals:
  // The window has been closed (it is deleted a moment later).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CarteoDocument* doc_;
  CardView* view_;
  std::function<bool(ChildFrame*)> mayClose_;
  int index_ = 0;
  int count_ = 1;
};

}  // namespace carteo
