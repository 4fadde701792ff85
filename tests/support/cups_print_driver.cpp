// Starts Carteo with a direct-print command line (-p TEMPLATE, or -pt TEMPLATE PRINTER) exactly as
// the program starts, and answers the question that follows a print with the ANSWER given, so that
// a script can print through a real print queue with nobody at the screen. Each question asked is
// written to standard output, each message to standard error.
// Usage: cups_print_driver yes|no COMMAND-LINE...

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/carteo_application.h"
#include "app/init_resources.h"
#include "app/stderr_messages.h"
#include "support/gui_test_support.h"

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "yes") != 0 && std::strcmp(argv[1], "no") != 0)) {
    std::fputs("usage: cups_print_driver yes|no COMMAND-LINE...\n", stderr);
    return 2;
  }
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quorvale"));
  QApplication::setApplicationName(QStringLiteral("Carteo"));
  carteo::InitResources();
  carteo::StderrMessages messages;
  carteo::test::ScriptedPrompts prompts;
  prompts.yes = std::strcmp(argv[1], "yes") == 0;
  int status = 3;  // a print command line always ends the program at once
  {
    carteo::CarteoApplication application(&messages, &prompts);
    if (const auto ended = application.InitInstance(QApplication::arguments().mid(2))) {
      status = *ended;
    }
  }
  for (const QString& question : prompts.yesNoQuestions) {
    std::printf("%s\n", question.toLocal8Bit().constData());
  }
  return status;
}
