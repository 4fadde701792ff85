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
#include "card/carteo_document.h"
#include "dialogs/qso_commands.h"
#include "formats/adif_writer.h"
#include "import/import_qso_dialog.h"
#include "live/live_sources_dialog.h"
#include "qso/adif_export.h"
#include "qso/bureau_bundles_dialog.h"
#include "qso/printed_dialog.h"
#include "qso/qso_list_dialog.h"
#include "render/bureau_cards.h"
#include "render/card_view.h"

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

void MainFrame::OnQsoSortForBureau() {
  carteo::OnQsoSortForBureau(app_.Store(), app_.Countries(), messages_);
}

void MainFrame::OnQsoBureauBundles() {
  app_.Store().Refresh();
  // Cards of the card in front, which tells how many QSOs a card takes; else cards of one QSO.
  const CardView* view = activeView();
  const CardTemplate card = view != nullptr ? view->document()->doc().card : CardTemplate{};
  BureauBundlesDialog dialog(this, CountBundles(card, app_.qsos, app_.Countries(), app_.noBureau));
  dialog.exec();
}

void MainFrame::OnQsoLiveSources() {
  LiveSourcesDialog dialog(
      this, ReadLiveSources(profile_), messages_,
      [this](const LiveSources& sources) { return StartLiveSources(sources); }, LiveReport());
  if (dialog.exec() == QDialog::Accepted) {
    WriteLiveSources(profile_, dialog.sources());
  } else if (dialog.tried()) {
    // The sources that OK tried are closed again; those of the profile listen as before.
    StartLiveSourcesOfProfile();
  }
}

void MainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_.Store(), messages_, YesNoAsker(prompts_, this));
}

void MainFrame::OfferToRemovePrinted(QsoSpan printed, PrintWay how) {
  // The history is kept whether or not the QSOs then stay on the list.
  if (const StoreResult noted = NotePrinted(app_.Store(), printed, how); !noted.ok) {
    ShowNotSaved(noted);
  }
  carteo::OnQsosPrinted(app_.Store(), printed, messages_, printedQsos_,
                        prompts_.CanAsk() ? YesNoAsker(prompts_, this) : AskYesNo());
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
