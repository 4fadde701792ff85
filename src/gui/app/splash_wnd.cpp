#include "app/splash_wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "app/splash_picture.h"

namespace carteo {

bool CSplashWnd::s_enabled = false;
CSplashWnd* CSplashWnd::s_instance = nullptr;

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_bitmap(SplashPicture()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(m_bitmap.size());
  // At start-up the owner is not shown yet, so the window goes to the middle of the screen.
  QRect area;
  if (parent != nullptr && parent->isVisible()) {
    area = parent->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  move(area.center() - rect().center());
  m_timer.start(kTimeoutMs, this);
  qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
  if (s_instance == this) s_instance = nullptr;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent) {
  if (!s_enabled || s_instance != nullptr) return;
  s_instance = new CSplashWnd(parent);
  s_instance->show();
  // Painted now, before start-up goes on behind it.
  s_instance->repaint();
}

void CSplashWnd::HideSplashScreen() {
  qApp->removeEventFilter(this);
  m_timer.stop();
  QWidget* owner = parentWidget();
  s_instance = nullptr;
  close();
  if (owner != nullptr && owner->isVisible()) {
    // The owner takes the keyboard back from the splash window.
    owner->activateWindow();
    owner->update();
  }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_bitmap);
}

void CSplashWnd::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_timer.timerId()) HideSplashScreen();
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claimed, so no shortcut fires; the key press that follows dismisses the window.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      HideSplashScreen();
      return true;
    default:
      return false;
  }
}

}  // namespace carteo
