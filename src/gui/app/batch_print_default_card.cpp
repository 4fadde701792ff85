/*
 * Writes the bytes of a new default card template, built with the user's saved settings, to
 * standard output. It takes no arguments: argc must be 1, otherwise the usage is printed and the
 * status is 2.
 */
#include <QCoreApplication>
#include <cstdio>

#include "app/app_state.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "app/stderr_messages.h"
#include "formats/card_document.h"

namespace carteo {

int RunPrintDefaultCard(int argc, char** argv) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kPrintDefaultCard).c_str(), stderr);
    return 2;
  }
  QCoreApplication qapp(argc, argv);
  QSettingsProfile profile;
  AppState app(profile);
  app.settings.ReadSettings();
  StderrMessages messages;
  CardDocument doc(app.settings, messages);
  doc.OnNewDocument();
  const std::string bytes = doc.WriteTemplate();
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
