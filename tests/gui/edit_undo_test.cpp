// Edit > Undo and Redo of the changes the Set dialogs make, the modified mark that follows them,
// and the elements a change puts past the card's edge.

#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QUndoStack>
#include <memory>

#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "card/carteo_document.h"
#include "dialogs/call_sign_dialog.h"
#include "dialogs/call_sign_form.h"
#include "dialogs/qr_code_dialog.h"
#include "dialogs/qr_code_form.h"
#include "render/card_view.h"
#include "support/gui_test_support.h"
#include "support/main_window_test.h"
#include "support/when_shown.h"

using namespace carteo;

namespace {

constexpr char kLongCall[] = "DL1ABCDEFGHIJ";
constexpr char kPastEdgeWarning[] =
    "The call sign runs past the card's edge and will be cut off the printed card.";

// Set > Call types `call` into the dialog and confirms it, or cancels.
void AnswerCallDialog(const QString& call, bool ok = true) {
  test::WhenShown<PropertyDialog>([call, ok](PropertyDialog* shown) {
    auto* dlg = dynamic_cast<CallSignDialog*>(shown);
    QVERIFY(dlg != nullptr);
    dlg->edit(CallSignForm::Field::kCall)->setText(call);
    ok ? dlg->accept() : dlg->reject();
  });
}

QString CallOf(const CarteoDocument* doc) {
  return QString::fromLatin1(doc->doc().card.m_call.view());
}

// The pixels of the view's window drawn in pure red, the colour of the past-the-edge marks.
int RedPixels(CardView& view) {
  const QImage shown = view.viewport()->grab().toImage();
  int red = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) red += shown.pixel(x, y) == qRgb(255, 0, 0);
  }
  return red;
}

}  // namespace

class EditUndoTest : public test::MainWindowTest {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenMainWindow());
    doc_ = frame_->OnFileNew();
    QVERIFY(doc_ != nullptr);
  }

  void cleanup() { CloseMainWindow(); }

  void undoAndRedoTakeBackAndMakeAgainTheChange() {
    QAction* undo = frame_->action(cmd::kEditUndo);
    QAction* redo = frame_->action(cmd::kEditRedo);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    AnswerCallDialog(QStringLiteral("DL1ABC"));
    frame_->action(cmd::kSetCall)->trigger();
    QCOMPARE(CallOf(doc_), QStringLiteral("DL1ABC"));
    QVERIFY(doc_->isModified());
    QVERIFY(frame_->activeChildFrame()->isWindowModified());
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Call"));

    undo->trigger();
    QCOMPARE(CallOf(doc_), QStringLiteral("N0CALL"));
    QVERIFY(!doc_->isModified());
    QVERIFY(!frame_->activeChildFrame()->isWindowModified());
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo Call"));

    redo->trigger();
    QCOMPARE(CallOf(doc_), QStringLiteral("DL1ABC"));
    QVERIFY(doc_->isModified());
    QVERIFY(frame_->activeChildFrame()->isWindowModified());
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
  }

  void aCancelledDialogLeavesNothingToUndo() {
    AnswerCallDialog(QStringLiteral("DL1ABC"), false);
    frame_->action(cmd::kSetCall)->trigger();
    QVERIFY(!frame_->action(cmd::kEditUndo)->isEnabled());
    QVERIFY(!doc_->isModified());
  }

  void eachDocumentHasItsOwnChanges() {
    AnswerCallDialog(QStringLiteral("DL1ABC"));
    frame_->action(cmd::kSetCall)->trigger();
    CarteoDocument* second = frame_->OnFileNew();
    QVERIFY(second != nullptr);
    QVERIFY(!frame_->action(cmd::kEditUndo)->isEnabled());
    frame_->mdiArea()->setActiveSubWindow(frame_->childFrames().first());
    QVERIFY(frame_->action(cmd::kEditUndo)->isEnabled());
  }

  void saveThenUndoMarksTheDocumentModified() {
    AnswerCallDialog(QStringLiteral("DL1ABC"));
    frame_->action(cmd::kSetCall)->trigger();
    prompts_.saveName = QDir::currentPath() + QStringLiteral("/undo.qsl");
    frame_->action(cmd::kFileSave)->trigger();
    QVERIFY(!doc_->isModified());
    QVERIFY(!frame_->activeChildFrame()->isWindowModified());

    frame_->action(cmd::kEditUndo)->trigger();
    QCOMPARE(CallOf(doc_), QStringLiteral("N0CALL"));
    QVERIFY(doc_->isModified());
    QVERIFY(frame_->activeChildFrame()->isWindowModified());
    // Back at the saved card, the mark goes again.
    frame_->action(cmd::kEditRedo)->trigger();
    QVERIFY(!doc_->isModified());
    QVERIFY(!frame_->activeChildFrame()->isWindowModified());
  }

  void okWithoutChangesIsOneStep() {
    // Confirming the dialog marks the document modified, so it is a step that Undo takes back.
    AnswerCallDialog(QStringLiteral("N0CALL"));
    frame_->action(cmd::kSetCall)->trigger();
    QVERIFY(doc_->isModified());
    QCOMPARE(doc_->undoStack()->count(), 1);
    frame_->action(cmd::kEditUndo)->trigger();
    QVERIFY(!doc_->isModified());
  }

  // Set > QR Code... is one step like the other Set commands, named after its command.
  void theQrCodeIsOneStepNamedAfterItsCommand() {
    QCOMPARE(frame_->action(cmd::kSetQrCode)->text(), QStringLiteral("&QR Code..."));
    test::WhenShown<PropertyDialog>([](PropertyDialog* shown) {
      auto* dlg = dynamic_cast<QrCodeDialog*>(shown);
      QVERIFY(dlg != nullptr);
      dlg->check(QrCodeForm::Field::kOn)->click();
      dlg->edit(QrCodeForm::Field::kX)->setText(QStringLiteral("20"));
      dlg->accept();
    });
    frame_->action(cmd::kSetQrCode)->trigger();
    QCOMPARE(doc_->doc().card.m_qrCode, 1);
    QCOMPARE(doc_->doc().card.m_qrCodePos.x, 20);
    QCOMPARE(doc_->undoStack()->count(), 1);
    QCOMPARE(frame_->action(cmd::kEditUndo)->text(), QStringLiteral("&Undo QR Code"));
    frame_->action(cmd::kEditUndo)->trigger();
    QCOMPARE(doc_->doc().card.m_qrCode, 0);
    QCOMPARE(doc_->doc().card.m_qrCodePos.x, 425);
    QVERIFY(!doc_->isModified());
  }

  void keysAreThePlatformsUndoAndRedoKeys() {
    const QList<QKeySequence> undo = frame_->action(cmd::kEditUndo)->shortcuts();
    const QList<QKeySequence> redo = frame_->action(cmd::kEditRedo)->shortcuts();
    QVERIFY(undo.contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
    QVERIFY(redo.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QVERIFY(redo.contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Undo))
      QVERIFY2(undo.contains(key), qPrintable(key.toString()));
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
      QVERIFY2(redo.contains(key), qPrintable(key.toString()));
  }

  void aCallPastTheEdgeIsNamedAndMarked() {
    CardView& view = *frame_->activeView();
    view.setZoom(25);  // the whole page in the window
    QCOMPARE(RedPixels(view), 0);

    AnswerCallDialog(QString::fromLatin1(kLongCall));
    frame_->action(cmd::kSetCall)->trigger();
    QCOMPARE(messages_.texts, std::vector<std::string>{kPastEdgeWarning});
    QVERIFY(RedPixels(view) > 0);

    // A change that puts nothing more past the edge says nothing.
    AnswerCallDialog(QString::fromLatin1(kLongCall));
    frame_->action(cmd::kSetCall)->trigger();
    QCOMPARE(messages_.texts.size(), std::size_t{1});

    frame_->action(cmd::kEditUndo)->trigger();
    frame_->action(cmd::kEditUndo)->trigger();
    QCOMPARE(RedPixels(view), 0);
  }

 private:
  CarteoDocument* doc_ = nullptr;
};

CARTEO_GUI_TEST_MAIN(EditUndoTest)
#include "edit_undo_test.moc"
