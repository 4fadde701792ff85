#pragma once
// What the export commands share: Qt without a display, the settings of the user's profile, the
// template (or the default card) and the QSO list from the cache file in the working directory.

#include <QGuiApplication>
#include <memory>

#include "app/app_state.h"
#include "app/batch_args.h"
#include "app/program_args.h"
#include "app/qsettings_profile.h"
#include "app/stderr_messages.h"
#include "formats/card_document.h"

namespace carteo {

class ExportSession {
 public:
  ExportSession();
  // Reads the template at `templatePath`, or builds the default card when it is null; false after
  // saying why on standard error.
  bool Open(const char* templatePath);

  StderrMessages messages;
  CardDocument& doc() { return doc_; }
  AppState& app() { return app_; }

 private:
  // Qt gets no arguments of ours to interpret.
  int qtArgc_ = 1;
  char qtArg0_[7] = "carteo";
  char* qtArgv_[2] = {qtArg0_, nullptr};
  // Made once the platform is chosen; outlives everything below.
  std::unique_ptr<QGuiApplication> qapp_;
  QSettingsProfile profile_;
  AppState app_;
  CardDocument doc_;
};

// Runs one export command: argv is {switch, OUT, [TEMPLATE], [--paper PAPER]}, with
// `mayRemovePrinted` also "--remove-printed"; `write` writes the pages and returns how many, or 0
// with the reason. After a written export, the QSOs of those pages are noted in the print history
// as put on paper `way`, and "--remove-printed" takes them off the list.
int RunExport(int argc, char** argv, BatchCommand command, PrintWay way, bool mayRemovePrinted,
              int (*write)(ExportSession& session, const ExportArgs& args, QString* error));

}  // namespace carteo
