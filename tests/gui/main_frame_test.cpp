// The main window: its menus, keys and bars, the documents and their windows, the QSOs menu.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>
#include <QUdpSocket>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/frame_resources.h"
#include "app/lock_indicators.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "app/text_codec.h"
#include "app/toolbar_pictures.h"
#include "base/fixed_text.h"
#include "card/carteo_document.h"
#include "formats/qso_cache.h"
#include "import/import_qso_dialog.h"
#include "qso/qso_list_dialog.h"
#include "render/card_view.h"
#include "support/gui_test_support.h"
#include "support/transfer_record.h"
#include "support/when_shown.h"

using namespace carteo;

namespace {
QStringList MenuTitles(QMenuBar* bar) {
  QStringList titles;
  for (QAction* a : bar->actions()) titles.append(a->text());
  return titles;
}

// Each item of the menu bar against the table it is built from: text, command, shown key.
void CheckMenuBar(MainFrame& frame, std::span<const Menu> table) {
  const QList<QAction*> bar = frame.menuBar()->actions();
  QCOMPARE(bar.size(), static_cast<qsizetype>(table.size()));
  for (std::size_t m = 0; m < table.size(); ++m) {
    QMenu* menu = bar[m]->menu();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->title(), FromCp1252(table[m].title));
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), static_cast<qsizetype>(table[m].items.size()));
    for (std::size_t i = 0; i < table[m].items.size(); ++i) {
      const MenuItem& expected = table[m].items[i];
      const QString where = menu->title() + QStringLiteral(" item ") + QString::number(i);
      if (expected.command == 0) {
        QVERIFY2(items[i]->isSeparator(), qPrintable(where));
        continue;
      }
      QCOMPARE(items[i]->data().toInt(), expected.command);
      QCOMPARE(items[i]->text(), FromCp1252(ItemLabel(expected.text)));
      QCOMPARE(items[i]->shortcut(),
               QKeySequence(FromCp1252(ShownShortcut(expected.text)), QKeySequence::PortableText));
    }
  }
}

void WriteCache(int count) {
  QsoList list;
  for (int i = 0; i < count; ++i)
    list.Append({"W1AW", "5-Mar-02", "12:00", "14.025 CW", " ", "599"});
  QVERIFY(SaveQsoCache(list, kCacheFileName));
}

// What the program writes to standard error while `run` runs.
QString StandardErrorOf(const std::function<void()>& run) {
  QTemporaryFile capture;
  if (!capture.open()) return QStringLiteral("(no capture)");
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(capture.handle(), STDERR_FILENO);
  run();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  capture.seek(0);
  return QString::fromLocal8Bit(capture.readAll());
}

void OpenMenu(QMenu* menu) {
  QMetaObject::invokeMethod(menu, "aboutToShow");
}
}  // namespace

class MainFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFile::remove(QString::fromLatin1(kCacheFileName));
    profile_ = std::make_unique<QSettingsProfile>();
    profile_->settings().clear();
    app_ = std::make_unique<AppState>(*profile_);
    app_->settings.ReadSettings();
    messages_.texts.clear();
    prompts_ = test::ScriptedPrompts();
    frame_ = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
  }

  void cleanup() {
    frame_.reset();
    app_.reset();
    profile_.reset();
  }

  // With a dark style the lettering of CALL, 599 and 73 takes the buttons' text colour, also in a
  // window made while the style is dark; with a light one it keeps its own colours.
  void theLetteringButtonsFollowTheStyle() {
    const auto colours = [](const MainFrame& frame, int command) {
      const QImage picture =
          frame.action(command)->icon().pixmap(QSize(kButtonWidth, kButtonHeight)).toImage();
      QSet<QRgb> seen;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          if (c.alpha() == 255) seen.insert(c.rgb());
        }
      }
      return seen;
    };
    const QRgb light = qRgb(0xF0, 0xF0, 0xF0);
    QCOMPARE(colours(*frame_, cmd::kSetCall), (QSet<QRgb>{qRgb(0x80, 0, 0)}));
    QCOMPARE(colours(*frame_, cmd::kSetGreeting), (QSet<QRgb>{qRgb(0, 0, 0x80)}));
    const QSet<QRgb> page = colours(*frame_, cmd::kSetPage);

    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(light));
    frame_->setPalette(dark);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    MainFrame madeDark(*app_, *profile_, messages_, prompts_);
    for (const MainFrame* frame : {frame_.get(), &madeDark}) {
      for (int command : {cmd::kSetCall, cmd::kSetBlock, cmd::kSetGreeting}) {
        QCOMPARE(colours(*frame, command), QSet<QRgb>{light});
      }
      // The other pictures have backgrounds of their own.
      QCOMPARE(colours(*frame, cmd::kSetPage), page);
    }
  }

  // A QSO that comes in live behind the first page: the status bar names it with its card and
  // page, and the view goes there, unless the user has just scrolled it.
  void aLiveQsoBehindTheFirstPageIsShown() {
    for (const char* call : {"Q1", "Q2", "Q3", "Q4"}) {
      QVERIFY(app_->Store()
                  .Change([&](QsoList& l) {
                    l.Append({call, "17-Dec-26", "12:00", "14.074 FT8", " ", "-10"});
                  })
                  .ok);
    }
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    const quint16 port = probe.localPort();
    probe.close();
    profile_->WriteInt("Live", "AdifUdpOn", 1);
    profile_->WriteInt("Live", "AdifUdpPort", port);
    MainFrame live(*app_, *profile_, messages_, prompts_);
    live.show();
    QVERIFY(live.OnFileNew() != nullptr);
    CardView* view = live.activeChildFrame()->view();
    QCOMPARE(view->shownPage(), 1);
    QUdpSocket sender;
    const auto send = [&](std::initializer_list<const char*> calls) {
      QByteArray adif;
      for (const char* call : calls) {
        adif += "<call:5>" + QByteArray(call) + "<qso_date:8>20261217<time_on:4>1200<eor>";
      }
      sender.writeDatagram(adif, QHostAddress::LocalHost, port);
    };

    // Two cards a page: the fifth QSO is on the first card of page 3.
    send({"K5AAA"});
    QTRY_COMPARE(app_->qsos.Count(), 5);
    QCOMPARE(live.statusBar()->currentMessage(),
             QStringLiteral("Live QSO K5AAA: card 1 of page 3."));
    QCOMPARE(view->shownPage(), 3);

    view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    send({"K6AAA", "K7AAA"});
    QTRY_COMPARE(app_->qsos.Count(), 7);
    QCOMPARE(live.statusBar()->currentMessage(),
             QStringLiteral("Live QSO K7AAA: card 1 of page 4."));
    QCOMPARE(view->shownPage(), 3);

    // Ctrl+Page Up and Ctrl+Page Down turn the pages that the list fills.
    QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(view->shownPage(), 2);
    for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(view->shownPage(), 4);
  }

  void menuBarWithoutDocument() {
    QCOMPARE(MenuTitles(frame_->menuBar()), (QStringList{"&File", "&View", "&QSOs", "&Help"}));
    CheckMenuBar(*frame_, MainMenu());
  }

  void menuBarWithDocument() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    QCOMPARE(MenuTitles(frame_->menuBar()),
             (QStringList{"&File", "&Edit", "&View", "&Set", "&QSOs", "&Window", "&Help"}));
    CheckMenuBar(*frame_, DocumentMenu());
    // Closing the last document brings the short menu bar back.
    frame_->activeChildFrame()->close();
    QTRY_COMPARE(MenuTitles(frame_->menuBar()).size(), 4);
  }

  void itemsAndKeys() {
    struct Case {
      int command;
      const char* text;
      QList<QKeySequence> keys;
    } cases[] = {
        {cmd::kFileNew, "&New", {QKeySequence("Ctrl+N")}},
        {cmd::kFilePrint, "&Print...", {QKeySequence("Ctrl+P")}},
        {cmd::kQsoEdit, "&Edit", {QKeySequence("Ctrl+Q")}},
        {cmd::kSetPage, "&Page", {QKeySequence("Ctrl+G")}},
        {cmd::kSetGreeting, "&Greeting", {QKeySequence("Ctrl+R")}},
        {cmd::kEditCopy, "&Copy", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {cmd::kEditPaste, "&Paste", {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {cmd::kEditCut, "Cu&t", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {cmd::kEditUndo, "&Undo", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {cmd::kHelp, "Help", {QKeySequence("F1")}},
        {cmd::kContextHelp, "Help", {QKeySequence("Shift+F1")}},
        {cmd::kQsoClear, "Clear", {}},
    };
    for (const Case& c : cases) {
      QAction* a = frame_->action(c.command);
      QVERIFY2(a != nullptr, c.text);
      QCOMPARE(a->text(), QString::fromLatin1(c.text));
      QCOMPARE(a->shortcuts(), c.keys);
    }
    QCOMPARE(frame_->action(cmd::kFileSave)->statusTip(),
             QStringLiteral("Save the active document"));
    QCOMPARE(frame_->action(cmd::kFileSave)->toolTip(), QStringLiteral("Save"));
    QCOMPARE(frame_->action(cmd::kSetCall)->toolTip(), QStringLiteral("Call"));
    // Ctrl+H and F6 have no command here: nothing is bound to them.
    for (QAction* a : frame_->actions()) {
      QVERIFY(!a->shortcuts().contains(QKeySequence("Ctrl+H")));
      QVERIFY(!a->shortcuts().contains(QKeySequence("F6")));
    }
  }

  void editCommandsAreDisabled() {
    frame_->OnFileNew();
    for (int c : {cmd::kEditUndo, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste}) {
      QVERIFY(!frame_->action(c)->isEnabled());
      QWidget* button = frame_->standardToolBar()->widgetForAction(frame_->action(c));
      if (c != cmd::kEditUndo) QVERIFY(button != nullptr && !button->isEnabled());
    }
  }

  void toolbars() {
    const auto commands = [](QToolBar* bar) {
      QList<int> list;
      for (QAction* a : bar->actions()) list.append(a->isSeparator() ? 0 : a->data().toInt());
      return list;
    };
    QCOMPARE(frame_->standardToolBar()->windowTitle(), QStringLiteral("Standard"));
    QCOMPARE(frame_->settingsToolBar()->windowTitle(), QStringLiteral("Settings"));
    const auto standard = StandardToolBar();
    const auto settings = SettingsToolBar();
    QCOMPARE(commands(frame_->standardToolBar()), QList<int>(standard.begin(), standard.end()));
    QCOMPARE(commands(frame_->settingsToolBar()), QList<int>(settings.begin(), settings.end()));
    for (QAction* a : frame_->settingsToolBar()->actions()) {
      QCOMPARE(a->icon().pixmap(QSize(16, 15)).size(), QSize(16, 15));
    }
    // View > Toolbar acts on the Standard toolbar only.
    frame_->action(cmd::kViewToolbar)->setChecked(true);
    frame_->action(cmd::kViewToolbar)->trigger();
    QVERIFY(frame_->standardToolBar()->isHidden());
    QVERIFY(!frame_->settingsToolBar()->isHidden());
  }

  void statusBar() {
    QCOMPARE(frame_->statusBar()->currentMessage(), QStringLiteral("For Help, press F1"));
    QStringList panes;
    for (QLabel* l : frame_->statusBar()->findChildren<QLabel*>()) panes.append(l->text());
    QVERIFY(panes.contains("CAP") && panes.contains("NUM") && panes.contains("SCRL"));
    // The lock panes follow the lock keys.
    QVERIFY(!frame_->lockIndicators()->caps());
    QTest::keyClick(frame_.get(), Qt::Key_CapsLock);
    QVERIFY(frame_->lockIndicators()->caps());
    QTest::keyClick(frame_.get(), Qt::Key_ScrollLock);
    QVERIFY(frame_->lockIndicators()->scroll());
    QTest::keyClick(frame_.get(), Qt::Key_CapsLock);
    QVERIFY(!frame_->lockIndicators()->caps());
    frame_->statusBar()->showMessage(QStringLiteral("a prompt"));
    frame_->statusBar()->clearMessage();
    QCOMPARE(frame_->statusBar()->currentMessage(), QStringLiteral("For Help, press F1"));
    QVERIFY(frame_->statusBar()->findChild<QLabel*>(QStringLiteral("receiverOff")) == nullptr);
  }

  // A card whose picture file is gone names it in the status bar while it is in front; once the
  // picture shows, the note goes.
  void aMissingPictureIsNamedInTheStatusBar() {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.bmp"));
    const QString card = dir.filePath(QStringLiteral("logo.qsl"));
    QFile file(card);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Picture 1=" + QFile::encodeName(picture) + "\r\n");
    file.close();
    CarteoDocument* doc = frame_->OpenDocumentFile(card);
    QVERIFY(doc != nullptr);
    QCOMPARE(frame_->statusBar()->currentMessage(),
             QStringLiteral("Picture file not found: ") + picture);

    QVERIFY(QFile::copy(QStringLiteral(CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp"), picture));
    doc->doc().LoadPictures();
    doc->UpdateAllViews();
    QCOMPARE(frame_->statusBar()->currentMessage(), QStringLiteral("For Help, press F1"));
  }

  // A folder where the socket belongs: the program runs without receiver and says so, in the
  // status bar (a pane that stays, the whole reason until the first prompt) and on standard error.
  void aSocketThatCantBeOpenedIsReported() {
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString socket = runtime.filePath(QStringLiteral("Carteo__FRAME_CLASS"));
    QVERIFY(QDir().mkdir(socket));
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    std::unique_ptr<MainFrame> frame;
    const QString err = StandardErrorOf(
        [&] { frame = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_); });
    qputenv("XDG_RUNTIME_DIR", previous);

    const QString text =
        QStringLiteral(
            "Not receiving QSOs from logging programs. Can't open the QSO socket %1: a "
            "folder of that name is in the way.")
            .arg(socket);
    QVERIFY2(err.contains(QStringLiteral("carteo: ") + text + QLatin1Char('\n')), qPrintable(err));
    const QLabel* pane = frame->statusBar()->findChild<QLabel*>(QStringLiteral("receiverOff"));
    QVERIFY(pane != nullptr);
    QCOMPARE(pane->text(), QStringLiteral("Not receiving QSOs"));
    QCOMPARE(pane->toolTip(), text);
    QCOMPARE(frame->statusBar()->currentMessage(), text);
  }

  void newGivesCarteo1ThenCarteo2() {
    CarteoDocument* first = frame_->OnFileNew();
    CarteoDocument* second = frame_->OnFileNew();
    QVERIFY(first && second);
    QCOMPARE(first->title(), QStringLiteral("Carteo1"));
    QCOMPARE(second->title(), QStringLiteral("Carteo2"));
    QCOMPARE(frame_->activeChildFrame()->document(), second);
    QCOMPARE(frame_->windowTitle(), QStringLiteral("Carteo - Carteo2"));
    QCOMPARE(QString::fromLatin1(first->doc().card.m_call.view()), QStringLiteral("N0CALL"));
    // Ctrl+N on the main window does the same.
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTest::keyClick(frame_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(frame_->documents().size(), 3);
    QCOMPARE(frame_->documents().last()->title(), QStringLiteral("Carteo3"));
  }

  void saveWritesATemplateThatReadsBack() {
    CarteoDocument* doc = frame_->OnFileNew();
    doc->doc().card.m_call = "K1ABC";
    doc->doc().card.m_numCards = 4;
    doc->setModified(true);
    const QString path = QDir::currentPath() + QStringLiteral("/saved.qsl");
    prompts_.saveName = path;
    frame_->action(cmd::kFileSave)->trigger();
    QCOMPARE(prompts_.suggestions, QStringList{QStringLiteral("Carteo1.qsl")});
    QVERIFY(QFile::exists(path));
    QVERIFY(!doc->isModified());
    QCOMPARE(doc->title(), QStringLiteral("saved.qsl"));
    QCOMPARE(frame_->activeChildFrame()->windowTitle(), QStringLiteral("saved.qsl[*]"));
    QCOMPARE(frame_->recentFiles().Entries().size(), 1u);

    RecordingMessages quiet;
    CardDocument back(app_->settings, quiet);
    QVERIFY(back.OpenDocument(NativePath(path)));
    QCOMPARE(QString::fromLatin1(back.card.m_call.view()), QStringLiteral("K1ABC"));
    QCOMPARE(back.card.m_numCards, 4);

    // A second Save goes to the same file without asking.
    prompts_.saveName.clear();
    frame_->action(cmd::kFileSave)->trigger();
    QCOMPARE(prompts_.suggestions.size(), 1);
  }

  void failedSaveKeepsTheDocumentModified() {
    CarteoDocument* doc = frame_->OnFileNew();
    doc->setModified(true);
    prompts_.saveName = QDir::currentPath() + QStringLiteral("/no/such/folder/x.qsl");
    frame_->action(cmd::kFileSaveAs)->trigger();
    QVERIFY(doc->isModified());
    QCOMPARE(doc->title(), QStringLiteral("Carteo1"));
    QCOMPARE(messages_.texts.size(), std::size_t{1});
  }

  void closingAModifiedDocumentAsks() {
    CarteoDocument* doc = frame_->OnFileNew();
    doc->setModified(true);
    prompts_.answer = SaveAnswer::Cancel;
    frame_->activeChildFrame()->close();
    QCOMPARE(prompts_.questions, QStringList{QStringLiteral("Save changes to Carteo1?")});
    QCOMPARE(frame_->childFrames().size(), 1);

    prompts_.answer = SaveAnswer::No;
    frame_->action(cmd::kFileClose)->trigger();
    QCOMPARE(prompts_.questions.size(), 2);
    QTRY_COMPARE(frame_->childFrames().size(), 0);

    // Unmodified: no question.
    frame_->OnFileNew();
    frame_->activeChildFrame()->close();
    QCOMPARE(prompts_.questions.size(), 2);
  }

  void closingTheProgramAsksForEveryModifiedDocument() {
    frame_->OnFileNew()->setModified(true);
    frame_->OnFileNew();
    prompts_.answer = SaveAnswer::Cancel;
    QVERIFY(!frame_->close());
    QCOMPARE(prompts_.questions.size(), 1);
    QCOMPARE(frame_->childFrames().size(), 2);
    prompts_.answer = SaveAnswer::No;
    QVERIFY(frame_->close());
  }

  void openBringsAnOpenFileToTheFront() {
    const QString path = QDir::currentPath() + QStringLiteral("/front.qsl");
    CarteoDocument* doc = frame_->OnFileNew();
    prompts_.saveName = path;
    frame_->action(cmd::kFileSaveAs)->trigger();
    frame_->OnFileNew();
    QCOMPARE(frame_->activeChildFrame()->document()->title(), QStringLiteral("Carteo2"));
    prompts_.openName = QStringLiteral("./front.qsl");
    frame_->action(cmd::kFileOpen)->trigger();
    QCOMPARE(frame_->documents().size(), 2);
    QCOMPARE(frame_->activeChildFrame()->document(), doc);
  }

  void openFailureIsToldAndOpensNothing() {
    QVERIFY(frame_->OpenDocumentFile(QStringLiteral("missing.qsl")) == nullptr);
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY(frame_->childFrames().isEmpty());
  }

  void recentFilesKeepFour() {
    for (int i = 1; i <= 5; ++i) {
      const QString path = QDir::currentPath() + QStringLiteral("/r%1.qsl").arg(i);
      prompts_.saveName = path;
      frame_->OnFileNew();
      frame_->action(cmd::kFileSaveAs)->trigger();
    }
    QCOMPARE(frame_->recentFiles().Entries().size(), 4u);
    QVERIFY(PathFromNative(frame_->recentFiles().Entries()[0]).endsWith("r5.qsl"));
    QMenu* file = frame_->menu("&File");
    OpenMenu(file);
    QStringList texts;
    for (QAction* a : file->actions()) {
      if (a->isVisible() && a->text().startsWith('&') && a->data().toInt() >= cmd::kFileMru1) {
        texts.append(a->text());
      }
    }
    QCOMPARE(texts, (QStringList{"&1 r5.qsl", "&2 r4.qsl", "&3 r3.qsl", "&4 r2.qsl"}));
    QCOMPARE(profile_->settings().value("Recent File List/File1").toString(),
             QDir::currentPath() + QStringLiteral("/r5.qsl"));
    // An entry whose file has gone is told and leaves the list.
    frame_->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY(frame_->documents().isEmpty());
    QVERIFY(QFile::remove(QStringLiteral("r4.qsl")));
    QAction* second = nullptr;
    for (QAction* a : file->actions()) {
      if (a->text() == QStringLiteral("&2 r4.qsl")) second = a;
    }
    QVERIFY(second != nullptr);
    second->trigger();
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QCOMPARE(frame_->recentFiles().Entries().size(), 3u);
    // The others open.
    second->trigger();
    QCOMPARE(frame_->documents().size(), 1);
    QCOMPARE(frame_->documents()[0]->title(), QStringLiteral("r3.qsl"));
  }

  void windowMenu() {
    CarteoDocument* doc = frame_->OnFileNew();
    frame_->action(cmd::kWindowNew)->trigger();
    QCOMPARE(frame_->childFrames().size(), 2);
    QCOMPARE(frame_->childFrames()[0]->windowTitle(), QStringLiteral("Carteo1:1[*]"));
    QCOMPARE(frame_->childFrames()[1]->windowTitle(), QStringLiteral("Carteo1:2[*]"));
    // Closing one of two windows does not ask, even when the document is modified.
    doc->setModified(true);
    frame_->childFrames()[1]->close();
    QTRY_COMPARE(frame_->childFrames().size(), 1);
    QCOMPARE(frame_->childFrames()[0]->windowTitle(), QStringLiteral("Carteo1[*]"));
    QVERIFY(prompts_.questions.isEmpty());
    frame_->action(cmd::kWindowCascade)->trigger();
    frame_->action(cmd::kWindowTile)->trigger();
    frame_->action(cmd::kWindowArrange)->trigger();
    QMenu* window = frame_->menu("&Window");
    OpenMenu(window);
    QVERIFY(window->actions().last()->text().endsWith(QStringLiteral("1 Carteo1")));
  }

  void documentWindowsOpenInsideTheAreaAndCascadeReadably() {
    frame_->resize(1000, 800);
    for (int i = 0; i < 3; ++i) QVERIFY(frame_->OnFileNew() != nullptr);
    const QRect area(QPoint(), frame_->findChild<QMdiArea*>()->viewport()->size());
    const auto check = [&area](const QList<ChildFrame*>& frames) {
      QList<QPoint> places;
      for (const ChildFrame* f : frames) {
        QVERIFY2(area.contains(f->geometry()), qPrintable(f->windowTitle()));
        QVERIFY(f->width() >= std::min(400, area.width()));
        QVERIFY(f->height() >= std::min(300, area.height()));
        QVERIFY(!places.contains(f->pos()));
        places << f->pos();
      }
    };
    check(frame_->childFrames());
    frame_->childFrames()[0]->showMaximized();
    ChildFrame* active = frame_->activeChildFrame();
    frame_->action(cmd::kWindowCascade)->trigger();
    check(frame_->childFrames());
    QCOMPARE(frame_->activeChildFrame(), active);
    QVERIFY(!frame_->childFrames()[0]->isMaximized());
  }

  void aMaximisedWindowNamesItsDocumentOnce() {
    QVERIFY(frame_->OnFileNew() != nullptr);
    ChildFrame* window = frame_->activeChildFrame();
    // As the window system shows it.
    const QWindow* shown = frame_->windowHandle();
    window->showMaximized();
    QCOMPARE(shown->title(), QStringLiteral("Carteo - [Carteo1]"));
    window->document()->setModified(true);
    QCOMPARE(shown->title(), QStringLiteral("Carteo - [Carteo1*]"));
    window->showNormal();
    QCOMPARE(shown->title(), QStringLiteral("Carteo - Carteo1"));
  }

  void droppedFilesAreOpened() {
    const QString path = QDir::currentPath() + QStringLiteral("/dropped.qsl");
    prompts_.saveName = path;
    frame_->OnFileNew();
    frame_->action(cmd::kFileSaveAs)->trigger();
    frame_->action(cmd::kFileClose)->trigger();
    QTRY_VERIFY(frame_->childFrames().isEmpty());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &drop);
    QCOMPARE(frame_->documents().size(), 1);
    QCOMPARE(frame_->documents()[0]->title(), QStringLiteral("dropped.qsl"));
  }

  void setCommandsEditTheDocumentInFront() {
    QVERIFY(!frame_->action(cmd::kSetPage)->isEnabled());
    CarteoDocument* doc = frame_->OnFileNew();
    for (int c : {cmd::kSetPage, cmd::kSetCard, cmd::kSetCall, cmd::kSetAddress, cmd::kSetBlock,
                  cmd::kSetGreeting, cmd::kSetExtras, cmd::kSetQrCode, cmd::kSetPictures}) {
      QVERIFY(frame_->action(c)->isEnabled());
    }
    const auto answer = [](bool ok) {
      QTimer::singleShot(0, [ok] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          ok ? dialog->accept() : dialog->reject();
        }
      });
    };
    answer(false);
    frame_->action(cmd::kSetGreeting)->trigger();
    QVERIFY(!doc->isModified());
    answer(true);
    frame_->action(cmd::kSetGreeting)->trigger();
    QVERIFY(doc->isModified());
    QVERIFY(frame_->activeChildFrame()->isWindowModified());
  }

  void openingTheQsoMenuLoadsTheCacheAndEnablesClear() {
    QMenu* qsos = frame_->menu("&QSOs");
    OpenMenu(qsos);
    QVERIFY(!frame_->action(cmd::kQsoClear)->isEnabled());
    WriteCache(2);
    OpenMenu(qsos);
    QCOMPARE(app_->qsos.Count(), 2);
    QVERIFY(frame_->action(cmd::kQsoClear)->isEnabled());
  }

  void qsoEditRunsTheListDialogAndSavesTheList() {
    WriteCache(2);
    int rows = -1;
    test::WhenShown<QsoListDialog>([&rows](QsoListDialog* dialog) {
      rows = dialog->table()->rowCount();
      dialog->accept();
    });
    frame_->action(cmd::kQsoEdit)->trigger();
    QCOMPARE(rows, 2);
    QFile cache(QString::fromLatin1(kCacheFileName));
    QCOMPARE(cache.size(), 4 + 2 * 120);
    QVERIFY(messages_.texts.empty());
    // Each change is saved as the dialog makes it: closing it writes nothing more.
    const QDateTime written = QFileInfo(cache).lastModified();
    test::WhenShown<QsoListDialog>([](QsoListDialog* dialog) { dialog->accept(); });
    frame_->action(cmd::kQsoEdit)->trigger();
    QCOMPARE(QFileInfo(cache).lastModified(), written);
    QVERIFY(messages_.texts.empty());
  }

  void qsoImportRunsTheImportDialogAndSavesTheList() {
    WriteCache(1);
    bool shown = false;
    test::WhenShown<ImportQsoDialog>([&shown](ImportQsoDialog* dialog) {
      shown = true;
      dialog->dismissButton()->click();
    });
    frame_->action(cmd::kQsoImport)->trigger();
    QVERIFY(shown);
    QCOMPARE(app_->qsos.Count(), 1);
    QCOMPARE(QFile(QString::fromLatin1(kCacheFileName)).size(), 4 + 120);
  }

  void aTransferReachesTheListAndTheCache() {
    frame_->OnFileNew();
    QVERIFY(frame_->transferReceiver() != nullptr);
    const QString file = QDir::currentPath() + QStringLiteral("/two.bin");
    QFile records(file);
    QVERIFY(records.open(QIODevice::WriteOnly));
    records.write(
        QByteArray::fromStdString(test::TransferRecord("K1ABC") + test::TransferRecord("DL2XYZ")));
    records.close();
    QProcess sender;
    sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), file});
    QTRY_COMPARE_WITH_TIMEOUT(app_->qsos.Count(), 2, 10000);
    // The answer goes out from this event loop, so the sender is waited for in it.
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 10000);
    QCOMPARE(sender.exitCode(), 0);
    QCOMPARE(QFile(QString::fromLatin1(kCacheFileName)).size(), 4 + 2 * 120);
  }

  void clearAnsweredNoKeepsTheList() {
    WriteCache(3);
    frame_->OnFileNew();
    OpenMenu(frame_->menu("&QSOs"));
    frame_->action(cmd::kQsoClear)->trigger();
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove all 3 QSOs from the list?")});
    QCOMPARE(app_->qsos.Count(), 3);
    QCOMPARE(QFile(QString::fromLatin1(kCacheFileName)).size(), 4 + 3 * 120);
    QVERIFY(messages_.texts.empty());
  }

  void clearDeletesTheCacheFile() {
    WriteCache(3);
    frame_->OnFileNew();
    OpenMenu(frame_->menu("&QSOs"));
    prompts_.yes = true;
    frame_->action(cmd::kQsoClear)->trigger();
    QCOMPARE(prompts_.yesNoQuestions,
             QStringList{QStringLiteral("Remove all 3 QSOs from the list?")});
    QCOMPARE(app_->qsos.Count(), 0);
    QVERIFY(!QFile::exists(QString::fromLatin1(kCacheFileName)));
    QVERIFY(messages_.texts.empty());
    OpenMenu(frame_->menu("&QSOs"));
    QVERIFY(!frame_->action(cmd::kQsoClear)->isEnabled());
    // Clear once more, with no file left: the warning.
    frame_->action(cmd::kQsoClear)->setEnabled(true);
    frame_->action(cmd::kQsoClear)->trigger();
    QCOMPARE(messages_.texts, std::vector<std::string>{"Warning, unable to delete QSO cache."});
  }

 private:
  std::unique_ptr<QSettingsProfile> profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<MainFrame> frame_;
};

CARTEO_GUI_TEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
