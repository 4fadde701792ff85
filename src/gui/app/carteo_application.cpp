#include "app/carteo_application.h"

#include <QApplication>
#include <vector>

#include "app/app_icons.h"
#include "app/command_line.h"
#include "app/desktop_integration.h"
#include "app/main_frame.h"
#include "app/splash_window.h"
#include "render/card_printing.h"

namespace carteo {

CarteoApplication::CarteoApplication(MessageSink* messages, Prompts* prompts)
    : messages_(messages != nullptr ? *messages : messageBoxes_),
      prompts_(prompts != nullptr ? *prompts : dialogPrompts_) {}

CarteoApplication::~CarteoApplication() = default;

std::optional<int> CarteoApplication::InitInstance(const QStringList& arguments) {
  std::vector<std::string> args;
  for (const QString& a : arguments) args.push_back(a.toLocal8Bit().toStdString());
  const CommandLineInfo cmdInfo = ParseCommandLine(args);
  SplashWindow::EnableSplashScreen(cmdInfo.showSplash);
  QApplication::setWindowIcon(AppIcon());

  app_.settings.ReadSettings();
  if (!cmdInfo.error.empty()) {
    messages_.Show(cmdInfo.error);
    return 2;
  }
  // Removing the file type needs no window, so it is done before any is made.
  if (cmdInfo.shellCommand == ShellCommand::AppUnregister) {
    return UnregisterShellFileTypes() ? 0 : 1;
  }

  mainFrame_ = std::make_unique<MainFrame>(app_, profile_, messages_, prompts_);
  mainFrame_->setPrintedQsos(cmdInfo.printedQsos);
  messageBoxes_.setParent(mainFrame_.get());
  RegisterShellFileTypes();
  // The saved QSOs are in the list before the first document is shown or printed.
  app_.LoadQsosAtStart();
  app_.ResetQsoDisplay();

  const QString file = QString::fromLocal8Bit(cmdInfo.fileName.c_str());
  switch (cmdInfo.shellCommand) {
    case ShellCommand::FileNew:
      if (mainFrame_->OnFileNew() == nullptr) return 1;
      break;
    case ShellCommand::FileOpen:
      if (mainFrame_->OpenDocumentFile(file) == nullptr) return 1;
      break;
    case ShellCommand::FilePrint:
    case ShellCommand::FilePrintTo: {
      if (file.isEmpty()) {
        messages_.Show("No template file was given to print.");
        return 1;
      }
      // The document is printed from its (never shown) window, then the program ends.
      if (mainFrame_->OpenDocumentFile(file) == nullptr) return 1;
      const QString printer = cmdInfo.shellCommand == ShellCommand::FilePrintTo
                                  ? QString::fromLocal8Bit(cmdInfo.printerName.c_str())
                                  : QString();
      if (cmdInfo.shellCommand == ShellCommand::FilePrintTo && printer.isEmpty()) {
        messages_.Show("No printer was given to print on.");
        return 1;
      }
      const auto printed =
          OnFilePrintDirect(*mainFrame_->activeView(), printer, messages_, cmdInfo.startPlace);
      if (!printed) return 1;
      mainFrame_->OfferToRemovePrinted(*printed, PrintWay::kDirectPrint);
      return 0;
    }
    case ShellCommand::FileDDE:
      // No desktop here sends open requests to a waiting program: it starts without a document.
      break;
    case ShellCommand::AppUnregister:
      break;
  }
  mainFrame_->show();
  // The splash window was shown before the main window; it stays in front of it.
  if (SplashWindow* splash = SplashWindow::instance()) splash->raise();
  return std::nullopt;
}

}  // namespace carteo
