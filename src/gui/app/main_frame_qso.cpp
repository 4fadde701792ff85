#include "app/main_frame.h"

#include <QFile>

#include "app/commands.h"
#include "app/live_sources.h"
#include "app/prompts.h"
#include "app/qsettings_profile.h"
#include "app/text_codec.h"
#include "base/message_sink.h"
#include "dialogs/qso_commands.h"
#include "import/import_qso_dialog.h"
#include "live/live_sources_dialog.h"
#include "qso/adif_export.h"
#include "qso/qso_list_dialog.h"

namespace carteo {

void MainFrame::OnQsoEdit() {
  carteo::OnQsoEdit(
      app_.qsos, app_.settings,
      [this] { RunQsoListDialog(this, app_, messages_, prompts_, receiver_, live_); }, *this,
      messages_);
}

void MainFrame::OnQsoImport() {
  carteo::OnQsoImport(
      app_.qsos, app_.settings, [this] { RunImportQsoDialog(this, app_, messages_); }, *this);
}

void MainFrame::OnQsoExportAdif() {
  QString path;
  std::string error;
  const AdifExportOutcome outcome = carteo::OnQsoExportAdif(
      app_.qsos, app_.settings, *this,
      [this, &path]() -> std::optional<std::string> {
        path = ChooseAdifExportFile(this);
        if (path.isEmpty()) return std::nullopt;
        return QFile::encodeName(path).toStdString();
      },
      [] { return AdifExportOptionsNow('B'); }, &error);
  if (outcome == AdifExportOutcome::kFailed) {
    messages_.Show(ToCp1252(QStringLiteral("Unable to write the ADIF file %1.\n%2")
                                .arg(path, QString::fromLocal8Bit(error))));
  }
}

void MainFrame::OnQsoLiveSources() {
  LiveSourcesDialog dialog(this, ReadLiveSources(profile_), messages_);
  if (dialog.exec() != QDialog::Accepted) return;
  WriteLiveSources(profile_, dialog.sources());
  StartLiveSources(true);
}

void MainFrame::OnQsoClear() {
  carteo::OnQsoClear(app_.qsos, app_.settings, *this, messages_, YesNoAsker(prompts_, this));
}

void MainFrame::OfferToRemovePrinted(QsoSpan printed) {
  carteo::OnQsosPrinted(app_.qsos, app_.settings, printed, *this, messages_,
                        YesNoAsker(prompts_, this));
}

void MainFrame::OnUpdateQsoClear() {
  actions_[cmd::kQsoClear]->setEnabled(carteo::OnUpdateQsoClear(app_.qsos, app_.settings, *this));
}

}  // namespace carteo
