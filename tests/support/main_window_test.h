#pragma once
// A QtTest class whose test functions each run against a fresh main window: a cleared profile of
// its own, the application state read from it, the messages recorded and the questions answered by
// the test.

#include <QObject>
#include <QTest>
#include <memory>

#include "app/app_state.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "base/message_sink.h"
#include "support/gui_test_support.h"

namespace carteo::test {

class MainWindowTest : public QObject {
 protected:
  // Shows a new main window of 900 x 700 pixels; call from init() through QVERIFY.
  bool OpenMainWindow() {
    profile_ = std::make_unique<QSettingsProfile>();
    profile_->settings().clear();
    app_ = std::make_unique<AppState>(*profile_);
    app_->settings.ReadSettings();
    messages_.texts.clear();
    prompts_ = ScriptedPrompts();
    frame_ = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_);
    frame_->resize(900, 700);
    frame_->show();
    return QTest::qWaitForWindowExposed(frame_.get());
  }

  // Closes the window before the state and the profile it uses; call from cleanup().
  void CloseMainWindow() {
    frame_.reset();
    app_.reset();
    profile_.reset();
  }

  std::unique_ptr<QSettingsProfile> profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;
  ScriptedPrompts prompts_;
  std::unique_ptr<MainFrame> frame_;
};

}  // namespace carteo::test
