/*
 * Carries out the print, preview, PDF, card-picture and label commands, print setup, the about box
 * and help for the main window. Each print or export command acts on the active card view and does
 * nothing when there is none. After a successful print or export the user is offered to mark the
 * QSOs done in the way just used, and after label printing they are noted in the store at once.
 * Help commands open the manual, at the card-window part when a card window is involved.
 */
#include "app/main_frame.h"

#include <QDir>
#include <QFileInfo>

#include "app/about_dialog.h"
#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/help_manual.h"
#include "app/prompts.h"
#include "app/qsettings_profile.h"
#include "app/text_codec.h"
#include "card/carteo_document.h"
#include "dialogs/qso_commands.h"
#include "render/card_picture_export.h"
#include "render/card_printing.h"
#include "render/card_view.h"
#include "render/label_printing.h"
#include "render/print_setup_dialog.h"

namespace carteo {

void MainFrame::OnFilePrint() {
  CardView* view = activeView();
  if (view == nullptr) return;
  // A result comes back only when printing went ahead, and only then is removal offered.
  if (const auto printed = carteo::OnFilePrint(this, *view, printer_, messages_)) {
    OfferToRemovePrinted(*printed, PrintWay::kPrint);
  }
}

void MainFrame::OnFilePrintPreview() {
  CardView* view = activeView();
  if (view == nullptr) return;
  if (const auto printed = carteo::OnFilePrintPreview(this, *view, printer_, messages_)) {
    OfferToRemovePrinted(*printed, PrintWay::kPrint);
  }
}

void MainFrame::OnFileExportPdf() {
  CardView* view = activeView();
  if (view == nullptr) return;
  // The document's own name with the PDF extension, beside its file when it has one.
  const CarteoDocument* doc = view->document();
  const QFileInfo file(doc->pathName());
  // completeBaseName keeps every part but the last suffix, so "my.card.qsl" in a folder gives
  // "my.card.pdf" in that folder; an untitled document gives its title plus ".pdf".
  const QString suggestion =
      (doc->pathName().isEmpty() ? doc->title() : file.dir().filePath(file.completeBaseName())) +
      QStringLiteral(".pdf");
  const QString path = prompts_.ExportFileName(this, QStringLiteral("Export as PDF"),
                                               QStringLiteral("PDF Files (*.pdf)"), suggestion);
  if (path.isEmpty()) return;
  if (const auto printed = carteo::OnFileExportPdf(*view, path, messages_)) {
    OfferToRemovePrinted(*printed, PrintWay::kPdf);
  }
}

void MainFrame::OnFileExportCards() {
  CardView* view = activeView();
  if (view == nullptr) return;
  const CarteoDocument* doc = view->document();
  // The default folder is "QSL pictures" beside the document's file, or in the home folder for an
  // untitled document; the user may change both folder and options.
  QString folder = doc->pathName().isEmpty()
                       ? QDir::home().filePath(QStringLiteral("QSL pictures"))
                       : QFileInfo(doc->pathName()).dir().filePath(QStringLiteral("QSL pictures"));
  CardPictureOptions options;
  if (!prompts_.ChooseCardPictures(this, &folder, &options)) return;
  QString error;
  const std::optional<CardPictureExport> written =
      ExportCardPictures(doc->doc(), app_.qsos, app_.qsoStyle, options, folder, &error);
  if (!written) {
    messages_.Show(ToCp1252(error));
    return;
  }
  // Reads like "12 pictures written to C:/QSL pictures, 3 e-mails.", with the e-mail count only
  // when e-mails were chosen.
  QString report = QStringLiteral("%1 pictures written to %2").arg(written->cards).arg(folder);
  if (options.eml) report += QStringLiteral(", %1 e-mails").arg(written->mails);
  report += QLatin1Char('.');
  const std::string noAddress = NoAddressLine(static_cast<int>(written->withoutAddress.size()));
  // When NoAddressLine gives a line, the calls without an address follow it, joined by commas.
  if (!noAddress.empty()) {
    report += QStringLiteral("\n%1: %2")
                  .arg(QString::fromStdString(noAddress),
                       written->withoutAddress.join(QStringLiteral(", ")));
  }
  messages_.Show(ToCp1252(report));
  // The offer covers the whole QSO list, from 0 to its count.
  OfferToRemovePrinted({0, app_.qsos.Count()}, PrintWay::kEmail);
}

void MainFrame::OnFilePrintLabels() {
  CardView* view = activeView();
  if (view == nullptr) return;
  const QsoList& qsos = view->app().qsos;
  if (carteo::OnFilePrintLabels(this, view->document()->doc(), qsos, view->app().qsoStyle, printer_,
                                messages_)) {
    // A failure to note the labels as printed is reported, but the printing itself stands.
    if (const StoreResult noted = NotePrinted(app_.Store(), {0, qsos.Count()}, PrintWay::kLabels);
        !noted.ok) {
      ShowNotSaved(noted);
    }
  }
}

void MainFrame::OnFilePrintSetup() {
  PrintSetupDialog dialog(printer_, profile_, this);
  dialog.exec();
  // The new paper setting is shown in every open card window.
  for (ChildFrame* frame : childFrames()) ShowPaperSetting(*frame->view(), profile_, printer_);
}

void MainFrame::OnAppAbout() {
  AboutDialog about(this);
  about.exec();
}

void MainFrame::OnHelpFinder() {
  OpenManual(QString(), messages_);
}

void MainFrame::OnHelp() {
  // With a document in front, the part about the card window.
  OpenManual(activeChildFrame() != nullptr ? QStringLiteral("view") : QString(), messages_);
}

void MainFrame::OnContextHelpChosen(int command, QWidget* widget) {
  // The command's own anchor comes first; without one, a card view among the widget's parents
  // leads to the card-window part, and otherwise the manual opens at its start.
  QString anchor = HelpAnchor(command);
  if (anchor.isEmpty()) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      if (qobject_cast<CardView*>(w) != nullptr) anchor = QStringLiteral("view");
    }
  }
  OpenManual(anchor, messages_);
}

}  // namespace carteo
