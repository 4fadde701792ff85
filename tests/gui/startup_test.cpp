// Start-up and what surrounds it: the command line, the splash screen, the toolbar layout kept
// from run to run, the file type on the desktop, the About box and the help.

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "app/about_dialog.h"
#include "app/carteo_application.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/context_help_mode.h"
#include "app/desktop_entry.h"
#include "app/desktop_integration.h"
#include "app/main_frame.h"
#include "app/splash_window.h"
#include "card/carteo_document.h"
#include "formats/qso_cache.h"
#include "render/card_printing.h"
#include "support/gui_test_support.h"

using namespace carteo;

// Takes the URLs that would go to the desktop's browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  // Registered by name as the handler for file URLs, so it must stay a slot that takes a QUrl;
  // each URL that would open in the desktop's browser is appended here instead.
  void open(const QUrl& url) { urls.append(url); }

 public:
  // Kept in arrival order and emptied by init(), so within one test index 0 is the first URL
  // opened, across every Start() of that test.
  QList<QUrl> urls;
};

class StartupTest : public QObject {
  Q_OBJECT

 private:
  // A fresh application started with `args`; its exit status when it ended at once.
  std::optional<int> Start(const QStringList& args) {
    // Resetting first destroys the old application before the new one is built; plain assignment
    // would build the new one while the old still exists.
    application_.reset();
    // messages_ and prompts_ are passed by pointer and outlive every application, since
    // application_ is declared after them and so is destroyed first.
    application_ = std::make_unique<CarteoApplication>(&messages_, &prompts_);
    // std::nullopt means start-up went on to the main window; a value is the exit status of a
    // start that ended at once, e.g. 0 for /unregister and 1 for a file that can't be opened.
    return application_->InitInstance(args);
  }
  // Null after a start that ended at once, as checked after /unregister.
  MainFrame* frame() const { return application_->mainFrame(); }

  // With an empty `relative` this yields the writable data location followed by a slash, the form
  // passed to DesktopReadsDataDir.
  QString UserDataFile(const char* relative) const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(relative);
  }

 private slots:
  void initTestCase() {
    // Routes file URLs, such as the local manual, to catcher_ so help requests can be counted
    // without starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "open");
  }

  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  // Messages and caught URLs are cleared per test only, so tests that start twice see both starts'
  // output.
  void init() {
    messages_.texts.clear();
    catcher_.urls.clear();
  }

  // Destroying the application must also remove the splash window, or later tests would find a
  // stale instance.
  void cleanup() {
    application_.reset();
    QVERIFY(SplashWindow::instance() == nullptr);
  }

  void plainStartOpensCarteo1() {
    QCOMPARE(Start({}), std::nullopt);
    QVERIFY(frame()->isVisible());
    QCOMPARE(frame()->documents().size(), 1);
    QCOMPARE(frame()->documents()[0]->title(), QStringLiteral("Carteo1"));
    QCOMPARE(application_->app().qsos.Count(), 0);
    QCOMPARE(QString::fromLatin1(application_->app().qsoStyle.face.view()),
             QStringLiteral("Times New Roman"));
    // The splash window is in front of the main window that was shown after it.
    SplashWindow* splash = SplashWindow::instance();
    QVERIFY(splash != nullptr);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(splash->parentWidget(), frame());
    splash->HideSplashScreen();
    // The first document window was placed once the main window had its size.
    const QMdiSubWindow* window = frame()->activeChildFrame();
    const QMdiArea* area = window->mdiArea();
    // The first document window lies wholly inside the MDI viewport, anchored at its top-left
    // corner.
    QVERIFY(QRect(QPoint(), area->viewport()->size()).contains(window->geometry()));
    QCOMPARE(window->pos(), QPoint(0, 0));
    // At least 400 pixels wide, or the full viewport when narrower: a 300-pixel viewport requires
    // a width of at least 300.
    QVERIFY(window->width() >= std::min(400, area->viewport()->width()));
  }

  void theSavedQsosAreThereBeforeAnythingIsShown() {
    QsoList saved;
    for (const char* call : {"K1ABC", "DL2XYZ", "JA1ZZZ"})
      saved.Append({call, "5-Mar-02", "12:34", "14.025 CW", " ", "599"});
    // Written before Start so the cache is read during start-up rather than when a menu is opened.
    QVERIFY(SaveQsoCache(saved, kCacheFileName));
    // Not even the QSOs menu is opened: the first page already carries the list.
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    QCOMPARE(application_->app().qsos.Count(), 3);
    QCOMPARE(OnPreparePrinting(*frame()->activeView(), messages_), 2);
    // Removing the cache keeps these three QSOs from being loaded by later starts.
    QVERIFY(QFile::remove(QString::fromLatin1(kCacheFileName)));
  }

  void fileTypeIsRegisteredAndUnregistered() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    const QString entry = UserDataFile("applications/carteo.desktop");
    const QString mime = UserDataFile("mime/packages/carteo.xml");
    QVERIFY(QFile::exists(entry));
    QVERIFY(QFile::exists(mime));
    QVERIFY(QFile::exists(UserDataFile("icons/hicolor/48x48/apps/carteo.png")));
    QFile desktop(entry);
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QVERIFY(desktop.readAll().contains("MimeType=application/x-carteo-document;"));

    // /unregister ends start-up with status 0 without creating a main window, and removes the
    // entry and MIME files written by the earlier start.
    QCOMPARE(Start({QStringLiteral("/unregister")}), std::optional<int>(0));
    QVERIFY(frame() == nullptr);
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!QFile::exists(mime));
  }

  void installWritesTheDesktopFiles() {
    const QString share = QDir::currentPath() + QStringLiteral("/share");
    QProcess install;
    // Runs the built program in its own process; the install path contains a space, so the Exec
    // line must quote it.
    install.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--install-desktop-files"), share,
                                                  QStringLiteral("/opt/my carteo/bin/carteo")});
    // Up to sixty seconds for the installer process to finish.
    QVERIFY(install.waitForFinished(60000));
    QCOMPARE(install.exitCode(), 0);
    QFile desktop(share + QStringLiteral("/applications/carteo.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QVERIFY(desktop.readAll().contains("Exec=\"/opt/my carteo/bin/carteo\" %f\n"));
    QFile mime(share + QStringLiteral("/mime/packages/carteo.xml"));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    QVERIFY(mime.readAll().contains("<comment>Carteo Document</comment>"));
    // A folder no desktop reads (a packager's staging folder) gets the program's files and
    // nothing else: no database of the desktop's for a package to carry.
    QVERIFY(!DesktopReadsDataDir(share));
    QVERIFY(DesktopReadsDataDir(UserDataFile("")));
    QStringList expected;
    // The expected set is exactly the paths DesktopFiles() lists, relative to the data folder.
    for (const DesktopFile& file : DesktopFiles()) {
      expected.append(QString::fromStdString(file.path));
    }
    QStringList written;
    QDirIterator it(share, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) written.append(QDir(share).relativeFilePath(it.next()));
    // Both lists are sorted because directory iteration order is not fixed; equality then proves
    // no extra file was written.
    expected.sort();
    written.sort();
    QCOMPARE(written, expected);
  }

  // Both -Embedding and /Automation starts show no splash window.
  void embeddingStartsWithoutSplash() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    QVERIFY(SplashWindow::instance() == nullptr);
    QCOMPARE(Start({QStringLiteral("/Automation")}), std::nullopt);
    QVERIFY(SplashWindow::instance() == nullptr);
  }

  void aKeyDismissesTheSplashAndDoesNothingElse() {
    QCOMPARE(Start({}), std::nullopt);
    QVERIFY(SplashWindow::instance() != nullptr);
    QCOMPARE(SplashWindow::instance()->size(), QSize(437, 319));
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    // The first Ctrl+N only dismisses the splash; the document count stays at 1.
    QTest::keyClick(frame(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(SplashWindow::instance() == nullptr);
    QCOMPARE(frame()->documents().size(), 1);
    // The main window has the keyboard back, and the next key press is the program's again.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    // Once the splash is gone the same keys reach the program and create a second document.
    QTest::keyClick(frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(frame()->documents().size(), 2);
  }

  void aClickDismissesTheSplash() {
    QCOMPARE(Start({}), std::nullopt);
    QWidget* newButton =
        frame()->standardToolBar()->widgetForAction(frame()->action(cmd::kFileNew));
    // A click on the File New button dismisses the splash without creating a document.
    QTest::mouseClick(newButton, Qt::LeftButton);
    QVERIFY(SplashWindow::instance() == nullptr);
    QCOMPARE(frame()->documents().size(), 1);
  }

  void theSplashGoesByItself() {
    QCOMPARE(Start({}), std::nullopt);
    QVERIFY(SplashWindow::instance() != nullptr);
    // Two seconds of margin beyond the splash's own timeout.
    QTRY_VERIFY_WITH_TIMEOUT(SplashWindow::instance() == nullptr, SplashWindow::kTimeoutMs + 2000);
  }

  void aFileThatCantBeOpenedEndsStartUp() {
    // Exactly one message, naming the file, and start-up ends with status 1.
    QCOMPARE(Start({QStringLiteral("missing.qsl")}), std::optional<int>(1));
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(messages_.texts[0]).contains("missing.qsl"));
  }

  void printSwitchesNeedAFileAndAPrinter() {
    QCOMPARE(Start({QStringLiteral("-p")}), std::optional<int>(1));
    QCOMPARE(messages_.texts.back(), "No template file was given to print.");
    // An empty card.qsl exists so the second failure comes from the printer name, not from a
    // missing file.
    QFile card(QStringLiteral("card.qsl"));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.close();
    QCOMPARE(
        Start({QStringLiteral("/pt"), QStringLiteral("card.qsl"), QStringLiteral("Nowhere 9")}),
        std::optional<int>(1));
    QCOMPARE(messages_.texts.back(), "There is no printer named Nowhere 9.");
    // No yes/no question was asked, so printing never began.
    QVERIFY(prompts_.yesNoQuestions.isEmpty());  // nothing was printed
  }

  void theToolbarLayoutComesBack() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    frame()->addToolBar(Qt::LeftToolBarArea, frame()->settingsToolBar());
    // setChecked(true) followed by trigger() flips the action to unchecked, which hides the
    // standard toolbar, as checked after the restart.
    frame()->action(cmd::kViewToolbar)->setChecked(true);
    frame()->action(cmd::kViewToolbar)->trigger();
    // Closing the main window stores the layout in the profile under Tools/Layout.
    QVERIFY(frame()->close());
    QVERIFY(application_->profile().settings().contains(QStringLiteral("Tools/Layout")));

    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    QCOMPARE(frame()->toolBarArea(frame()->settingsToolBar()), Qt::LeftToolBarArea);
    QVERIFY(frame()->standardToolBar()->isHidden());
    QVERIFY(!frame()->settingsToolBar()->isHidden());
    // SaveSettings keeps the layout as well.
    frame()->addToolBar(Qt::BottomToolBarArea, frame()->settingsToolBar());
    // Saving settings without closing must store the layout too, so the bottom position survives
    // the next start.
    application_->app().settings.SaveSettings();
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    QCOMPARE(frame()->toolBarArea(frame()->settingsToolBar()), Qt::BottomToolBarArea);
    // The standard toolbar is shown again before the final close, so the stored layout no longer
    // hides it.
    frame()->standardToolBar()->show();
    QVERIFY(frame()->close());
  }

  void aboutBox() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    QString title;
    QStringList lines;
    QString button;
    // The zero-delay timer fires inside the event loop the modal About box runs once trigger()
    // opens it; clicking OK ends that loop so trigger() returns.
    QTimer::singleShot(0, this, [&] {
      auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
      // Without a modal AboutDialog nothing is read, and the empty title fails the comparison
      // after trigger().
      if (about == nullptr) return;
      title = about->windowTitle();
      for (QLabel* l : about->findChildren<QLabel*>()) lines.append(l->text());
      auto* ok = about->findChild<QPushButton*>();
      button = ok->text();
      // A failed QVERIFY here returns only from the lambda, leaving the dialog open.
      QVERIFY(ok->isDefault());
      ok->click();
    });
    frame()->action(cmd::kAppAbout)->trigger();
    QCOMPARE(title, QStringLiteral("About Carteo"));
    QCOMPARE(button, QStringLiteral("&OK"));
    QVERIFY(lines.join('\n').contains(QStringLiteral("Carteo Version ")));
  }

  void helpOpensTheManual() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    // The manual opens as a local file URL, caught by catcher_ rather than a browser.
    frame()->action(cmd::kHelpFinder)->trigger();
    QCOMPARE(catcher_.urls.size(), 1);
    const QString manual = catcher_.urls[0].toLocalFile();
    QVERIFY(manual.endsWith(QStringLiteral("/help/carteo.html")));
    QFile file(manual);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<h1 id=\"top\">Carteo User Manual</h1>"));
    // The general help command opens the same manual at the fragment "view".
    frame()->action(cmd::kHelp)->trigger();
    QCOMPARE(catcher_.urls.size(), 2);
    QCOMPARE(catcher_.urls[1].fragment(), QStringLiteral("view"));
  }

  void contextHelpExplainsTheNextClick() {
    QCOMPARE(Start({QStringLiteral("-Embedding")}), std::nullopt);
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    // Shift+F1 enters context help mode, which announces itself in the status bar.
    QTest::keyClick(frame(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(frame()->contextHelp()->isActive());
    QCOMPARE(frame()->statusBar()->currentMessage(),
             QStringLiteral("Select an object on which to get Help"));
    QWidget* newButton =
        frame()->standardToolBar()->widgetForAction(frame()->action(cmd::kFileNew));
    // In context help mode the click selects the button for help instead of running it, and leaves
    // the mode.
    QTest::mouseClick(newButton, Qt::LeftButton);
    QVERIFY(!frame()->contextHelp()->isActive());
    QCOMPARE(frame()->documents().size(), 1);  // the click chose, it did not create
    QCOMPARE(catcher_.urls.size(), 1);
    QCOMPARE(catcher_.urls[0].fragment(), QStringLiteral("c57600"));
    QCOMPARE(frame()->statusBar()->currentMessage(), QStringLiteral("For Help, press F1"));
    // A menu item can be pointed at: its menu opens, the click on the item explains it.
    frame()->action(cmd::kContextHelp)->trigger();
    QMenu* qsos = frame()->menu("&QSOs");
    qsos->popup(frame()->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(qsos));
    const QRect item = qsos->actionGeometry(frame()->action(cmd::kQsoImport));
    // Clicking the item's centre in the open menu asks for help on the Import command rather than
    // running it.
    QTest::mouseClick(qsos, Qt::LeftButton, Qt::NoModifier, item.center());
    QCOMPARE(catcher_.urls.size(), 2);
    QCOMPARE(catcher_.urls[1].fragment(), QStringLiteral("c32791"));
    // The menu closes asynchronously, so the check is retried until it holds.
    QTRY_VERIFY(!qsos->isVisible());
    // Esc leaves the mode without help.
    frame()->action(cmd::kContextHelp)->trigger();
    // Esc ends the mode with no URL opened; the count stays at 2.
    QTest::keyClick(frame(), Qt::Key_Escape);
    QVERIFY(!frame()->contextHelp()->isActive());
    QCOMPARE(catcher_.urls.size(), 2);
  }

 private:
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;
  UrlCatcher catcher_;
  // Declared last so it is destroyed before the helpers it holds pointers to.
  std::unique_ptr<CarteoApplication> application_;
};

CARTEO_GUI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
