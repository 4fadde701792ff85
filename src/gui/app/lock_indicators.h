#pragma once
// The status bar's Caps Lock, Num Lock and Scroll Lock panes ("CAP", "NUM", "SCRL"), shown enabled
// while the lock is on. Qt has no call that reads the locks, so they follow the key events the
// program sees: each lock key's press toggles its pane, and on X11 every key release carries the
// state of Caps Lock and Num Lock, which sets them right.

#include <QEvent>
#include <QObject>

class QKeyEvent;

class QLabel;
class QStatusBar;

namespace carteo {

class LockIndicators : public QObject {
  Q_OBJECT

 public:
  // Adds the three panes to the right of `statusBar`.
  explicit LockIndicators(QStatusBar* statusBar);

  bool caps() const;
  bool num() const;
  bool scroll() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QKeyEvent* lastEvent_ = nullptr;
  quint64 lastTimestamp_ = 0;
  QEvent::Type lastType_ = QEvent::None;
  QLabel* caps_;
  QLabel* num_;
  QLabel* scroll_;
};

}  // namespace carteo
