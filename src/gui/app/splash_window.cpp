#include "app/splash_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "app/splash_picture.h"

namespace carteo {

bool SplashWindow::s_enabled = false;
SplashWindow* SplashWindow::s_instance = nullptr;

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      bitmap_(SplashPicture()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(bitmap_.size());
  // At start-up the owner is not shown yet, so the window goes to the middle of the screen.
  QRect area;
  if (parent != nullptr && parent->isVisible()) {
    area = parent->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  move(area.center() - rect().center());
  timer_.start(kTimeoutMs, this);
  qApp->installEventFilter(this);
}

SplashWindow::~SplashWindow() {
  if (s_instance == this) s_instance = nullptr;
}

void SplashWindow::ShowSplashScreen(QWidget* parent) {
  if (!s_enabled || s_instance != nullptr) return;
  s_instance = new SplashWindow(parent);
  s_instance->show();
  // Painted now, before start-up goes on behind it.
  s_instance->repaint();
}

void SplashWindow::HideSplashScreen() {
  qApp->removeEventFilter(this);
  timer_.stop();
  QWidget* owner = parentWidget();
  s_instance = nullptr;
  close();
  if (owner != nullptr && owner->isVisible()) {
    // The owner takes the keyboard back from the splash window.
    owner->activateWindow();
    owner->update();
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, bitmap_);
}

void SplashWindow::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_.timerId()) HideSplashScreen();
}

bool SplashWindow::eventFilter(QObject*, QEvent* event) {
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
