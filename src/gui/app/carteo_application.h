#pragma once
// The application: the settings and the QSO list (AppState) in the per-user profile, the main
// window, and the start-up that carries out the command line.

#include <QStringList>
#include <memory>
#include <optional>

#include "app/app_state.h"
#include "app/message_box_sink.h"
#include "app/prompts.h"
#include "app/qsettings_profile.h"

namespace carteo {

class MainFrame;

class CarteoApplication {
 public:
  // The program shows messages and asks in dialogs; tests pass their own sink and prompts.
  explicit CarteoApplication(MessageSink* messages = nullptr, Prompts* prompts = nullptr);
  ~CarteoApplication();

  // Start-up, with the arguments after the program's name. Nothing when the main window is up and
  // the event loop is to run; otherwise the exit status (a file printed, the file type
  // unregistered, or start-up failed after telling the user why).
  std::optional<int> InitInstance(const QStringList& arguments);

  AppState& app() { return app_; }
  QSettingsProfile& profile() { return profile_; }
  MainFrame* mainFrame() const { return mainFrame_.get(); }

 private:
  QSettingsProfile profile_;
  AppState app_{profile_};
  MessageBoxSink messageBoxes_;
  DialogPrompts dialogPrompts_;
  MessageSink& messages_;
  Prompts& prompts_;
  std::unique_ptr<MainFrame> mainFrame_;
};

}  // namespace carteo
