/*
 * Keeps three status-bar labels in step with the lock keys by watching every key event through an
 * application-wide event filter, installed in the constructor. A pane's enabled state is the lock
 * state that the getters report. A press of a lock key flips its pane. On X11 each key release
 * overwrites Caps and Num from the event's native modifier bits, while Scroll Lock follows presses
 * only.
 */
#include "app/lock_indicators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "app/commands.h"
#include "app/text_codec.h"

namespace carteo {

namespace {
// The X11 modifier bits of Caps Lock and (on every usual keyboard map) Num Lock.
constexpr quint32 kX11LockMask = 1u << 1;
constexpr quint32 kX11Mod2Mask = 1u << 4;

QLabel* AddPane(QStatusBar* bar, std::string_view text) {
  auto* pane = new QLabel(FromCp1252(text), bar);
  pane->setAlignment(Qt::AlignCenter);
  pane->setFrameShape(QFrame::Panel);
  pane->setFrameShadow(QFrame::Sunken);
  // Each pane is at least as wide as the text "SCRL" plus 10 pixels.
  pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
  // Every pane starts as off, because the real state is not known until a key event arrives.
  pane->setEnabled(false);
  bar->addPermanentWidget(pane);
  return pane;
}

void Toggle(QLabel* pane) {
  pane->setEnabled(!pane->isEnabled());
}
}  // namespace

// Parented to the status bar, so this object goes when the bar goes.
LockIndicators::LockIndicators(QStatusBar* statusBar)
    : QObject(statusBar),
      caps_(AddPane(statusBar, kIndicatorCaps)),
      num_(AddPane(statusBar, kIndicatorNum)),
      scroll_(AddPane(statusBar, kIndicatorScroll)) {
  qApp->installEventFilter(this);
}

bool LockIndicators::caps() const {
  return caps_->isEnabled();
}
bool LockIndicators::num() const {
  return num_->isEnabled();
}
bool LockIndicators::scroll() const {
  return scroll_->isEnabled();
}

bool LockIndicators::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  // One key event is offered to its window, to the focus widget and to that widget's parents;
  // it counts once.
  const auto* key = static_cast<QKeyEvent*>(event);
  // The same event object, seen again with the same timestamp and type, is a repeated delivery and
  // is skipped. Without this check one press would toggle once per receiver and could cancel
  // itself out. The timestamp and type guard against a later event that reuses an earlier event's
  // address.
  if (key == lastEvent_ && key->timestamp() == lastTimestamp_ && key->type() == lastType_) {
    return false;
  }
  lastEvent_ = key;
  lastTimestamp_ = key->timestamp();
  lastType_ = key->type();
  if (event->type() == QEvent::KeyPress) {
    // Holding a lock key down sends repeated presses; only the first one toggles.
    if (key->isAutoRepeat()) return false;
    if (key->key() == Qt::Key_CapsLock) Toggle(caps_);
    if (key->key() == Qt::Key_NumLock) Toggle(num_);
    if (key->key() == Qt::Key_ScrollLock) Toggle(scroll_);
  } else if (event->type() == QEvent::KeyRelease &&
             QGuiApplication::platformName() == QLatin1String("xcb")) {
    // Taking the state from the release corrects a pane that missed a press, for example one made
    // while another program had the focus.
    const quint32 state = key->nativeModifiers();
    caps_->setEnabled((state & kX11LockMask) != 0);
    num_->setEnabled((state & kX11Mod2Mask) != 0);
  }
  return false;
}

}  // namespace carteo
