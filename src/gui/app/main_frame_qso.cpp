#include "app/main_frame.h"

#include <QFile>
#include <QStatusBar>
#include <cstddef>
#include <vector>

#include "app/commands.h"
#include "app/live_sources.h"
#include "app/prompts.h"
#include "app/qsettings_profile.h"
#include "app/text_codec.h"
#include "base/message_sink.h"
#include "dialogs/qso_commands.h"
#include "formats/adif_writer.h"
#include "import/import_qso_dialog.h"
#include "live/live_sources_dialog.h"
#include "qso/adif_export.h"
#include "qso/printed_dialog.h"
#include "qso/qso_list_dialog.h"

namespace carteo {

void MainFrame::OnQsoEdit() {
  carteo::OnQsoEdit(app_.Store(),
                    [this] { RunQsoListDialog(this, app_, messages_, prompts_, receiver_); });
}

void MainFrame::OnQsoImport() {
  carteo::OnQsoImport(app_.Store(), [this] { RunImportQsoDialog(this, app_, messages_); });
}

void MainFrame::OnQsoPrinted() {
  PrintedDialog dialog(this, app_.Store(), messages_);
  dialog.exec();
}

void MainFrame::OnQsoExportAdif() {
  QString path;
  char via = kQslSentVia.front();
  std::string error;
  std::vector<AdifLeftOut> leftOut;
  const AdifExportOutcome outcome = carteo::OnQsoExportAdif(
      app_.Store(),
      [this, &path, &via]() -> std::optional<std::string> {
        const std::optional<char> chosen = ChooseQslSentVia(this);
        if (!chosen) return std::nullopt;
        via = *chosen;
        path = ChooseAdifExportFile(this);
        if (path.isEmpty()) return std::nullopt;
        return QFile::encodeName(path).toStdString();
      },
      [&via] { return AdifExportOptionsNow(via); }, &error, &leftOut);
  if (outcome == AdifExportOutcome::kFailed) {
    messages_.Show(ToCp1252(QStringLiteral("Unable to write the ADIF file %1.\n%2")
                                .arg(path, QString::fromLocal8Bit(error))));
  } else if (outcome == AdifExportOutcome::kWritten && !leftOut.empty()) {
    // A message box names a few; the count says how many there were.
    constexpr std::size_t kLeftOutShown = 10;
    messages_.Show(LeftOutLines(leftOut, kLeftOutShown));
  }
}

void MainFrame::OnQsoLiveSources() {
  LiveSourcesDialog dialog(this, ReadLiveSources(profile_), messages_);
  if (dialog.exec() != QDialog::Accepted) return;
  WriteLiveSources(profile_, dialog.sources());
  StartLiveSources(true);
}

void MainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_.Store(), messages_, YesNoAsker(prompts_, this));
}

void MainFrame::OfferToRemovePrinted(QsoSpan printed, PrintWay how) {
  // The history is kept whether or not the QSOs then stay on the list.
  if (const StoreResult noted = NotePrinted(app_.Store(), printed, how); !noted.ok) {
    ShowNotSaved(noted);
  }
  carteo::OnQsosPrinted(app_.Store(), printed, messages_, YesNoAsker(prompts_, this));
}

void MainFrame::OnUpdateQsoClear() {
  actions_[cmd::kQsoClear]->setEnabled(carteo::OnUpdateQsoClear(app_.Store()));
}

void MainFrame::ShowNotSaved(const StoreResult& result) {
  // A flood of live QSOs that can't be saved gives one message, until a change is saved again.
  if (result.ok) {
    notSavedShown_ = false;
    return;
  }
  statusBar_->showMessage(QString::fromLocal8Bit(result.error));
  if (notSavedShown_) return;
  notSavedShown_ = true;
  carteo::ShowNotSaved(messages_, result);
}

}  // namespace carteo
