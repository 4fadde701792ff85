#pragma once
// The splash screen: a borderless picture over the main window while the program starts, gone
// after three seconds or at the first key press or mouse button press anywhere in the program,
// which does nothing else.

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

namespace carteo {

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTimeoutMs = 3000;

  ~SplashWindow() override;

  // Whether this run may show the splash screen; set once at start-up from the command line.
  static void EnableSplashScreen(bool enable) { s_enabled = enable; }
  // Shows the splash window over `parent` when that is allowed and none is shown.
  static void ShowSplashScreen(QWidget* parent);
  // The splash window while it is shown, null otherwise.
  static SplashWindow* instance() { return s_instance; }

  void HideSplashScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  // Sees every event of the program before its target does: the first key or button press hides
  // the splash window and goes no further.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit SplashWindow(QWidget* parent);

  static bool s_enabled;
  static SplashWindow* s_instance;

  QPixmap bitmap_;
  QBasicTimer timer_;
};

}  // namespace carteo
