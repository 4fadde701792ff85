// View > Zoom In, Zoom Out and Fit Page on the card window in front, and the paper its page
// shows.

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTimer>
#include <memory>

#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "render/card_view.h"
#include "render/paper.h"
#include "support/gui_test_support.h"
#include "support/main_window_test.h"

using namespace carteo;

class CardViewZoomTest : public test::MainWindowTest {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenMainWindow()); }

  void cleanup() { CloseMainWindow(); }

  // All three zoom commands stay disabled until a card window is open.
  void zoomCommandsNeedACardWindow() {
    for (int command : {cmd::kViewZoomIn, cmd::kViewZoomOut, cmd::kViewFitPage})
      QVERIFY(!frame_->action(command)->isEnabled());
    QVERIFY(frame_->OnFileNew() != nullptr);
    for (int command : {cmd::kViewZoomIn, cmd::kViewZoomOut, cmd::kViewFitPage})
      QVERIFY(frame_->action(command)->isEnabled());
  }

  // Zoom moves in steps of 25 percent: 100, then 125, back to 100, then 75. The page's pixel size
  // scales by the same percentage.
  void zoomInAndOutScaleThePage() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    CardView& view = *frame_->activeView();
    QCOMPARE(view.zoom(), 100);
    const QSize actual = view.pageSizeInPixels();
    frame_->action(cmd::kViewZoomIn)->trigger();
    QCOMPARE(view.zoom(), 125);
    QCOMPARE(view.pageSizeInPixels(), actual * 125 / 100);
    frame_->action(cmd::kViewZoomOut)->trigger();
    frame_->action(cmd::kViewZoomOut)->trigger();
    QCOMPARE(view.zoom(), 75);
    QCOMPARE(view.pageSizeInPixels(), actual * 75 / 100);
  }

  void fitPageShowsTheWholePage() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    // At 400 by 300 the window is too small for the page at 100 percent, so fitting must zoom
    // below it.
    frame_->activeChildFrame()->resize(400, 300);
    CardView& view = *frame_->activeView();
    frame_->action(cmd::kViewFitPage)->trigger();
    QVERIFY(view.zoom() < 100);
    const QSize area = view.maximumViewportSize();
    const QSize page = view.pageSizeInPixels();
    QVERIFY(page.width() <= area.width() && page.height() <= area.height());
    // One percent more would not fit.
    view.setZoom(view.zoom() + 1);
    const QSize larger = view.pageSizeInPixels();
    QVERIFY(larger.width() > area.width() || larger.height() > area.height());
  }

  // Letter until Print Setup chose a paper; then that paper, in the windows open and those opened
  // after.
  void thePageIsThePaperOfPrintSetup() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    CardView& view = *frame_->activeView();
    // The page size is given in hundredths of an inch, so 850 by 1100 is 8.5 by 11 inches.
    QCOMPARE(view.page().width, 850);
    QCOMPARE(view.page().height, 1100);
    const QSize letter = view.pageSizeInPixels();
    WritePaperSetting(*profile_, kA4Paper);
    // Rejects the Print Setup dialog once the event loop shows it, so the action returns. The
    // paper comes from the profile written just before.
    QTimer::singleShot(0, this, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    frame_->action(cmd::kFilePrintSetup)->trigger();
    QCOMPARE(view.page().width, 827);
    QCOMPARE(view.page().height, 1169);
    QVERIFY(view.pageSizeInPixels().height() > letter.height());
    QVERIFY(frame_->OnFileNew() != nullptr);
    // A window opened after the change also uses A4.
    QCOMPARE(frame_->activeView()->page().height, 1169);
  }
};

CARTEO_GUI_TEST_MAIN(CardViewZoomTest)
#include "card_view_zoom_test.moc"
