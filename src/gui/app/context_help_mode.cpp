#include "app/context_help_mode.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolButton>

#include "app/commands.h"
#include "app/text_codec.h"

namespace carteo {

namespace {
int CommandOf(const QAction* action) {
  return action != nullptr ? action->data().toInt() : 0;
}

// The command behind the widget under a click: a toolbar button's or a menu item's.
int CommandAt(QWidget* widget, const QPoint& globalPos) {
  if (auto* button = qobject_cast<QToolButton*>(widget)) return CommandOf(button->defaultAction());
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    return CommandOf(menu->actionAt(menu->mapFromGlobal(globalPos)));
  }
  return 0;
}
}  // namespace

ContextHelpMode::ContextHelpMode(QStatusBar* statusBar, QObject* parent)
    : QObject(parent), statusBar_(statusBar) {}

ContextHelpMode::~ContextHelpMode() {
  if (active_) Leave();
}

void ContextHelpMode::Enter() {
  if (active_) return;
  active_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  qApp->installEventFilter(this);
  if (statusBar_) statusBar_->showMessage(FromCp1252(kContextHelpPrompt));
}

void ContextHelpMode::Leave() {
  active_ = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  if (statusBar_) statusBar_->clearMessage();
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // A press reaches the filter first for the window and then for the widget under the mouse;
      // the widget's turn decides. Menu bars stay usable, so an item of a menu can be pointed at.
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!active_ || widget == nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) return false;
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      const int command = CommandAt(widget, global);
      Leave();
      // The release that ends this click must not act either.
      swallowRelease_ = true;
      qApp->installEventFilter(this);
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      emit objectChosen(command, widget);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!swallowRelease_) return false;
      swallowRelease_ = false;
      qApp->removeEventFilter(this);
      return true;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      if (!active_ || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      if (event->type() == QEvent::KeyPress) Leave();
      event->accept();
      return true;
    default:
      return false;
  }
}

}  // namespace carteo
