#pragma once
// Context help (Shift+F1, the Help button): the status bar asks for an object, the cursor shows a
// question mark, and the next click chooses what to explain instead of doing what it would do.
// Menus can still be opened to point at one of their items; Esc leaves the mode.

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;
class QWidget;

namespace carteo {

class ContextHelpMode : public QObject {
  Q_OBJECT

 public:
  explicit ContextHelpMode(QStatusBar* statusBar, QObject* parent = nullptr);
  ~ContextHelpMode() override;

  void Enter();
  bool isActive() const { return active_; }

 signals:
  // The user clicked: `command` is the command of the clicked button or menu item, 0 for anything
  // else; `widget` what was clicked.
  void objectChosen(int command, QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Leave();

  QPointer<QStatusBar> statusBar_;
  bool active_ = false;
  bool swallowRelease_ = false;
};

}  // namespace carteo
