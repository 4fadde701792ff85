#include "app/main_frame.h"

#include <QPageSetupDialog>

#include "app/about_dlg.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/help_manual.h"
#include "render/card_printing.h"
#include "render/carteo_view.h"

namespace carteo {

void CMainFrame::OnFilePrint() {
  if (CCarteoView* view = activeView()) carteo::OnFilePrint(this, *view, printer_, messages_);
}

void CMainFrame::OnFilePrintPreview() {
  if (CCarteoView* view = activeView()) {
    carteo::OnFilePrintPreview(this, *view, printer_, messages_);
  }
}

void CMainFrame::OnFilePrintSetup() {
  QPageSetupDialog dialog(&printer_, this);
  dialog.exec();
}

void CMainFrame::OnAppAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CMainFrame::OnHelpFinder() {
  OpenManual(QString(), messages_);
}

void CMainFrame::OnHelp() {
  // With a document in front, the part about the card window.
  OpenManual(activeChildFrame() != nullptr ? QStringLiteral("view") : QString(), messages_);
}

void CMainFrame::OnContextHelpChosen(int command, QWidget* widget) {
  QString anchor = HelpAnchor(command);
  if (anchor.isEmpty()) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      if (qobject_cast<CCarteoView*>(w) != nullptr) anchor = QStringLiteral("view");
    }
  }
  OpenManual(anchor, messages_);
}

}  // namespace carteo
