#include "app/main_frame.h"

#include <QPageSetupDialog>

#include "app/about_dialog.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/help_manual.h"
#include "render/card_printing.h"
#include "render/card_view.h"

namespace carteo {

void MainFrame::OnFilePrint() {
  CardView* view = activeView();
  if (view == nullptr) return;
  if (const auto printed = carteo::OnFilePrint(this, *view, printer_, messages_)) {
    OfferToRemovePrinted(*printed);
  }
}

void MainFrame::OnFilePrintPreview() {
  CardView* view = activeView();
  if (view == nullptr) return;
  if (const auto printed = carteo::OnFilePrintPreview(this, *view, printer_, messages_)) {
    OfferToRemovePrinted(*printed);
  }
}

void MainFrame::OnFilePrintSetup() {
  QPageSetupDialog dialog(&printer_, this);
  dialog.exec();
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
  QString anchor = HelpAnchor(command);
  if (anchor.isEmpty()) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      if (qobject_cast<CardView*>(w) != nullptr) anchor = QStringLiteral("view");
    }
  }
  OpenManual(anchor, messages_);
}

}  // namespace carteo
