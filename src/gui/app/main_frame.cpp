#include "app/main_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <cstdio>

#include "app/app_icons.h"
#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/commands.h"
#include "app/context_help_mode.h"
#include "app/live_sources.h"
#include "app/lock_indicators.h"
#include "app/qsettings_profile.h"
#include "app/splash_window.h"
#include "app/text_codec.h"
#include "app/toolbar_pictures.h"
#include "card/carteo_document.h"
#include "live/live_listener.h"
#include "qso/transfer_receiver.h"
#include "render/card_printing.h"
#include "render/card_view.h"

namespace carteo {

namespace {
constexpr const char* kBarStateName = "Tools";

QToolBar* MakeToolBar(QMainWindow* frame, const QString& title, const QString& name,
                      std::span<const int> buttons, const QHash<int, QAction*>& actions) {
  auto* bar = new QToolBar(title, frame);
  bar->setObjectName(name);  // the key of its place in the saved layout
  bar->setIconSize(QSize(kButtonWidth, kButtonHeight));
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  bar->setFloatable(true);
  bar->setMovable(true);
  for (int command : buttons) {
    if (command == 0) {
      bar->addSeparator();
    } else {
      bar->addAction(actions.value(command));
    }
  }
  return bar;
}
}  // namespace

MainFrame::MainFrame(AppState& app, QSettingsProfile& profile, MessageSink& messages,
                     Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), app_(app), profile_(profile), messages_(messages), prompts_(prompts) {
  setWindowTitle(FromCp1252(kAppTitle));
  setWindowIcon(AppIcon());
  UsePaperSetting(profile_, printer_);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    resize(screen->availableGeometry().size() * 3 / 4);
  }
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
    UpdateCommandUI();
    ShowMissingPictures();
  });

  CreateActions();
  CreateToolBars();
  CreateStatusBar();
  WatchStore();
  LoadBarState();
  StartReceiver();
  StartLiveSourcesOfProfile();
  profile_.setBarStateSaver(
      [this](QSettings& settings, const QString& name) { SaveBarState(settings, name); });
  SplashWindow::ShowSplashScreen(this);

  CreateMenus();
  BindCommands();
  ReadRecentFiles();
  UpdateMenuBar();
  UpdateCommandUI();
  setAcceptDrops(true);
}

MainFrame::~MainFrame() {
  profile_.setBarStateSaver({});
  delete receiver_;  // no message is handled by a frame that is going
  if (live_ != nullptr) live_->Stop();
  delete live_;
  // The document windows (closed ones waiting for deletion too) go before this frame does, so
  // their last signals find it whole.
  for (ChildFrame* frame : findChildren<ChildFrame*>()) {
    disconnect(frame, nullptr, this, nullptr);
    delete frame;
  }
}

void MainFrame::CreateToolBars() {
  standardToolBar_ = MakeToolBar(this, QStringLiteral("Standard"), QStringLiteral("Standard"),
                                 StandardToolBar(), actions_);
  settingsToolBar_ = MakeToolBar(this, QStringLiteral("Settings"), QStringLiteral("Settings"),
                                 SettingsToolBar(), actions_);
  addToolBar(Qt::TopToolBarArea, standardToolBar_);
  addToolBar(Qt::TopToolBarArea, settingsToolBar_);
}

void MainFrame::CreateStatusBar() {
  statusBar_ = statusBar();
  const QString idle = FromCp1252(kIdlePrompt);
  // The message pane falls back to the idle text whenever a prompt goes away.
  connect(statusBar_, &QStatusBar::messageChanged, this, [this, idle](const QString& text) {
    if (text.isEmpty() && !contextHelp_->isActive()) statusBar_->showMessage(idle);
  });
  lockIndicators_ = new LockIndicators(statusBar_);
  contextHelp_ = new ContextHelpMode(statusBar_, this);
  connect(contextHelp_, &ContextHelpMode::objectChosen, this, &MainFrame::OnContextHelpChosen);
  statusBar_->showMessage(idle);
}

void MainFrame::ShowMissingPictures() {
  const ChildFrame* frame = activeChildFrame();
  const QString note =
      frame != nullptr ? PathFromNative(frame->document()->doc().MissingPicturesNote()) : QString();
  if (!note.isEmpty()) {
    statusBar_->showMessage(note);
  } else if (!pictureNote_.isEmpty() && statusBar_->currentMessage() == pictureNote_) {
    statusBar_->clearMessage();
  }
  pictureNote_ = note;
}

void MainFrame::StartReceiver() {
  // Logging programs find the program by this receiver's fixed name. When another Carteo of the
  // same user already has it, that one receives and this one runs without, as only one window
  // can be found by the name.
  receiver_ = new TransferReceiver(
      CopyDataHandler(app_, [this](const StoreResult& saved) { ShowNotSaved(saved); }), this);
  QString why;
  if (receiver_->Listen(&why)) return;
  // A pane that stays, and the whole reason in the message area until the first prompt.
  const QString off = tr("Not receiving QSOs");
  const QString text = tr("%1 from logging programs. %2").arg(off, why);
  auto* pane = new QLabel(off, statusBar_);
  pane->setObjectName(QStringLiteral("receiverOff"));
  pane->setToolTip(text);
  statusBar_->insertPermanentWidget(0, pane);
  statusBar_->showMessage(text);
  std::fprintf(stderr, "carteo: %s\n", text.toLocal8Bit().constData());
}

LiveListener& MainFrame::Live() {
  if (live_ != nullptr) return *live_;
  live_ = new LiveListener(app_.Store(), this);
  live_->setOutcomeCallback([this](const LiveOutcome& outcome) {
    ShowNotSaved(outcome.saved);
    UpdateLivePane();
    ShowLiveQsos(outcome);
    if (listFull_.Note(outcome)) statusBar_->showMessage(tr(kLiveListFullText));
  });
  connect(live_, &LiveListener::refused, this, [](const QString& line) {
    std::fprintf(stderr, "carteo: %s\n", line.toLocal8Bit().constData());
  });
  livePane_ = new QLabel(statusBar_);
  livePane_->setObjectName(QStringLiteral("livePane"));
  statusBar_->insertPermanentWidget(0, livePane_);
  return *live_;
}

std::vector<LiveStartProblem> MainFrame::StartLiveSources(const LiveSources& sources) {
  const std::vector<LiveStartProblem> problems = Live().Start(sources);
  UpdateLivePane();
  return problems;
}

void MainFrame::StartLiveSourcesOfProfile() {
  const std::vector<LiveStartProblem> problems = StartLiveSources(ReadLiveSources(profile_));
  if (problems.empty()) return;
  QStringList lines;
  for (const LiveStartProblem& p : problems) lines << p.text;
  statusBar_->showMessage(lines.join(QStringLiteral(" ")));
  std::fprintf(stderr, "carteo: %s\n", lines.join(QLatin1Char('\n')).toLocal8Bit().constData());
}

QString MainFrame::LiveReport() const {
  if (live_ == nullptr) return {};
  return FromCp1252(ListenSummary(live_->totals(), 0, live_->notQsos())).trimmed();
}

void MainFrame::UpdateLivePane() {
  const QString listening = live_->listening();
  livePane_->setVisible(!listening.isEmpty());
  livePane_->setText(
      tr("Listening: %1. QSOs taken live: %2").arg(listening).arg(live_->totals().taken));
}

void MainFrame::SaveBarState(QSettings& settings, const QString& name) const {
  settings.beginGroup(name);
  settings.setValue(QStringLiteral("Layout"), saveState());
  settings.setValue(QStringLiteral("StatusBar"), !statusBar_->isHidden());
  settings.endGroup();
}

void MainFrame::LoadBarState() {
  QSettings& settings = profile_.settings();
  settings.beginGroup(QLatin1String(kBarStateName));
  const QVariant layout = settings.value(QStringLiteral("Layout"));
  if (layout.isValid()) restoreState(layout.toByteArray());
  const QVariant statusShown = settings.value(QStringLiteral("StatusBar"));
  if (statusShown.isValid()) statusBar_->setVisible(statusShown.toBool());
  settings.endGroup();
}

void MainFrame::WatchStore() {
  // Every change of the list, in this program or another, is announced once; the card views
  // redraw and the dialogs that show the list follow.
  app_.Store().AddChangeListener([this] { emit qsosChanged(); });
  connect(this, &MainFrame::qsosChanged, this, &MainFrame::RepaintActiveView);
  // Other programs sharing the folder (carteo --listen, --import, a second window) change the
  // store behind our back: it is read again, cheaply when nothing changed, on a short timer and
  // whenever the program comes to the front.
  storeWatch_ = new QTimer(this);
  storeWatch_->setInterval(1000);
  connect(storeWatch_, &QTimer::timeout, this, [this] { app_.Store().Refresh(); });
  storeWatch_->start();
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive) app_.Store().Refresh();
  });
}

void MainFrame::RepaintActiveView() {
  // Every card view shows the list, so all of them are redrawn, not only the one in front.
  const QList<ChildFrame*> frames = childFrames();
  for (ChildFrame* frame : frames) frame->view()->viewport()->update();
  if (frames.isEmpty()) update();
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // The layout is kept even when the user then keeps the program open.
  profile_.SaveBarState(kBarStateName);
  for (CarteoDocument* doc : documents()) {
    if (!SaveModified(doc)) {
      event->ignore();
      return;
    }
  }
  closingAll_ = true;
  mdiArea_->closeAllSubWindows();
  closingAll_ = false;
  event->accept();
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
  }
}

void MainFrame::dropEvent(QDropEvent* event) {
  activateWindow();
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) OpenDocumentFile(url.toLocalFile());
  }
  event->acceptProposedAction();
}

}  // namespace carteo
