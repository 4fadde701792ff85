#pragma once
// The main window: a multiple-document frame with the menu bar, the Standard and Settings toolbars
// and the status bar, holding one window per open card template. It owns the document commands
// (New, Open, Save, Close, the recent files, Window), the QSOs menu's commands, printing and help.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <vector>

#include "app/doc_template.h"
#include "app/frame_resources.h"
#include "app/live_report.h"
#include "app/live_sources.h"
#include "app/recent_file_list.h"
#include "dialogs/qso_commands.h"
#include "live/live_listener.h"
#include "model/qso_list.h"
#include "store/qso_store.h"

class QLabel;
class QMdiArea;
class QMenu;
class QSettings;
class QStatusBar;
class QToolBar;

namespace carteo {

class CarteoDocument;
class AppState;
class ChildFrame;
class ContextHelpMode;
class CardView;
struct LiveOutcome;
class LockIndicators;
class MessageSink;
class Prompts;
class QSettingsProfile;
class TransferReceiver;

class MainFrame : public QMainWindow {
  Q_OBJECT

 public:
  MainFrame(AppState& app, QSettingsProfile& profile, MessageSink& messages, Prompts& prompts,
            QWidget* parent = nullptr);
  ~MainFrame() override;

  // File New: a new document with the default card in a new window; null when it can't be made.
  CarteoDocument* OnFileNew();
  // Opens the template file in a new window, or brings the window of the document that has it
  // open already to the front. Null, after telling the user, when the file can't be read.
  CarteoDocument* OpenDocumentFile(const QString& path);

  QAction* action(int command) const { return actions_.value(command); }
  QMdiArea* mdiArea() const { return mdiArea_; }
  // The document window in front, null when none is open.
  ChildFrame* activeChildFrame() const;
  CardView* activeView() const;
  QList<ChildFrame*> childFrames() const;
  QList<CarteoDocument*> documents() const;
  QToolBar* standardToolBar() const { return standardToolBar_; }
  QToolBar* settingsToolBar() const { return settingsToolBar_; }
  QMenu* menu(std::string_view title) const;
  const RecentFileList& recentFiles() const { return recentFiles_; }
  LockIndicators* lockIndicators() const { return lockIndicators_; }
  TransferReceiver* transferReceiver() const { return receiver_; }
  ContextHelpMode* contextHelp() const { return contextHelp_; }

  // The card views show the QSO list as it now is.
  void RepaintActiveView();
  // After QSOs have been printed: notes them in the print history and takes them off the list as
  // the command line decided, or as the user answers where someone can be asked (they stay where
  // no one can).
  void OfferToRemovePrinted(QsoSpan printed, PrintWay how);
  // What becomes of the QSOs of every print from now on ("--remove-printed", "--keep-printed").
  void setPrintedQsos(PrintedQsos choice) { printedQsos_ = choice; }
  // Shows a change of the QSO list that could not be saved, once until one is saved again.
  void ShowNotSaved(const StoreResult& result);

 signals:
  // The QSO list has changed, in this program or in another that shares its folder.
  void qsosChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A new palette (a dark style chosen while the program runs) repaints the button pictures.
  void changeEvent(QEvent* event) override;

 private:
  // main_frame.cpp: the bars and their layout.
  void CreateToolBars();
  void CreateStatusBar();
  // Starts the receiver of logging programs' QSOs, or says in the status bar and on standard
  // error why there is none.
  void StartReceiver();
  // The listener of live sources, made at the first use.
  LiveListener& Live();
  // Listens to the live sources given; what could not start.
  std::vector<LiveStartProblem> StartLiveSources(const LiveSources& sources);
  // Listens to the live sources that are on in the profile. The ports that can't be bound are
  // named in the status bar and on standard error.
  void StartLiveSourcesOfProfile();
  // What the live sources brought so far, for the Live Sources dialog; empty before any listened.
  QString LiveReport() const;
  // The status bar pane that says what listens and how many QSOs came in live.
  void UpdateLivePane();
  // main_frame_documents.cpp: the status bar names the last QSO that came in live with its card
  // and page, and the card views go to that page, but for one the user has just scrolled.
  void ShowLiveQsos(const LiveOutcome& outcome);
  // Names in the status bar the picture files the card in front can't show, and takes the note
  // back once they show.
  void ShowMissingPictures();
  void SaveBarState(QSettings& settings, const QString& name) const;
  void LoadBarState();

  // main_frame_menus.cpp: actions, menu bars and which commands are enabled.
  void CreateActions();
  QAction* CreateAction(int command, std::string_view label);
  void CreateMenus();
  QMenu* CreateMenu(const Menu& menu);
  void BindCommands();
  void UpdateMenuBar();
  void UpdateCommandUI();
  void FillRecentFiles(QMenu* fileMenu);
  void FillWindowList(QMenu* windowMenu);

  // main_frame_documents.cpp: documents and their windows.
  ChildFrame* CreateChildFrame(CarteoDocument* doc);
  // The size that shows a window's whole page, and the room the document area has.
  QSize PageFrameSize(const ChildFrame& frame) const;
  QSize DocumentAreaSize();
  // Puts a new window one step down the cascade from the `index` windows before it.
  void PlaceNewFrame(ChildFrame* frame, int index);
  // Window > Cascade: every window that is not minimised, the active one on top.
  void CascadeFrames();
  // After a document window has closed: the others are renumbered and the menus follow.
  void OnChildFrameClosed(CarteoDocument* doc);
  QList<ChildFrame*> FramesOf(const CarteoDocument* doc) const;
  void RenumberFrames(const CarteoDocument* doc);
  bool MayCloseFrame(ChildFrame* frame);
  bool SaveModified(CarteoDocument* doc);
  bool DoSave(CarteoDocument* doc, bool askForName);
  void OnFileOpen();
  void OnFileClose();
  void OnWindowNew();
  void OnOpenRecentFile(int index);
  void AddToRecentFiles(const QString& path);
  void ReadRecentFiles();
  void WriteRecentFiles() const;

  // main_frame_qso.cpp: the QSOs menu.
  void OnQsoEdit();
  void OnQsoClear();
  void OnQsoImport();
  void OnQsoExportAdif();
  void OnQsoLiveSources();
  void OnUpdateQsoClear();
  void OnQsoPrinted();
  void OnQsoSortForBureau();
  void OnQsoBureauBundles();
  // Reads the store again when another program may have changed it.
  void WatchStore();

  // main_frame_help.cpp: printing, About and help.
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnFilePrintSetup();
  void OnFileExportPdf();
  void OnFileExportCards();
  void OnFilePrintLabels();
  void OnAppAbout();
  void OnHelp();
  void OnHelpFinder();
  void OnContextHelpChosen(int command, QWidget* widget);

  AppState& app_;
  QSettingsProfile& profile_;
  MessageSink& messages_;
  Prompts& prompts_;
  DocTemplate docTemplate_;
  RecentFileList recentFiles_{4};
  QPrinter printer_{QPrinter::HighResolution};

  QMdiArea* mdiArea_ = nullptr;
  QToolBar* settingsToolBar_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QToolBar* standardToolBar_ = nullptr;
  LockIndicators* lockIndicators_ = nullptr;
  ContextHelpMode* contextHelp_ = nullptr;
  TransferReceiver* receiver_ = nullptr;
  LiveListener* live_ = nullptr;
  QLabel* livePane_ = nullptr;
  ListFullNotice listFull_;
  QTimer* storeWatch_ = nullptr;
  bool notSavedShown_ = false;
  PrintedQsos printedQsos_ = PrintedQsos::kAsk;
  QString pictureNote_;
  QHash<int, QAction*> actions_;
  QList<QAction*> recentFileActions_;
  QList<QAction*> windowListActions_;
  // One menu per table entry; the QSOs, View and Help menus are shared by both menu bars.
  QList<QMenu*> mainMenus_;
  QList<QMenu*> documentMenus_;
  bool showingDocumentMenu_ = false;
  bool closingAll_ = false;
  // Windows opened before the main window first showed, placed once the document area has its
  // size.
  QList<QPointer<ChildFrame>> unplacedFrames_;
};

}  // namespace carteo
