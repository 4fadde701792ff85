/*
 * Builds one action per command from the menu, toolbar and accelerator tables, the menus for the
 * bar with no document and for the bar with one, and the connection of every action to its
 * handler. CreateActions must come before CreateMenus and BindCommands, since both look commands
 * up in actions_. UpdateMenuBar swaps the two menu sets when the first document opens or the last
 * closes, and UpdateCommandUI keeps enabled states, Undo and Redo names and the window title in
 * step with the active frame. Menus refill their recent files and window list each time they open.
 */
#include "app/main_frame.h"

#include <QDir>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <utility>

#include "app/child_frame.h"
#include "app/commands.h"
#include "app/context_help_mode.h"
#include "app/frame_layout.h"
#include "app/text_codec.h"
#include "app/toolbar_pictures.h"
#include "card/carteo_document.h"
#include "dialogs/set_commands.h"
#include "render/card_view.h"

namespace carteo {

namespace {
// Commands that need a document in front.
constexpr int kDocumentCommands[] = {
    cmd::kFileClose,        cmd::kFileSave,        cmd::kFileSaveAs,     cmd::kFilePrint,
    cmd::kFilePrintPreview, cmd::kWindowNew,       cmd::kWindowCascade,  cmd::kWindowTile,
    cmd::kWindowArrange,    cmd::kFileExportPdf,   cmd::kViewZoomIn,     cmd::kViewZoomOut,
    cmd::kViewFitPage,      cmd::kFilePrintLabels, cmd::kFileExportCards};
// Commands that nothing handles: their items and buttons stay disabled, their keys do nothing.
constexpr int kUnhandledCommands[] = {cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste};
// Number of recent-file actions made, one per slot.
constexpr int kRecentFileCount = 4;
// Only nine windows are listed, so each keeps a one-digit mnemonic from &1 to &9.
constexpr int kWindowListMax = 9;

// Undo and Redo are enabled when there is a change to take back or to make again, and name it:
// "&Undo Call".
void UpdateUndoItem(QAction* action, int command, bool enabled, const QString& change) {
  const QString label = FromCp1252(ItemLabel(MenuItemText(command)));
  action->setEnabled(enabled);
  action->setText(enabled && !change.isEmpty() ? label + QLatin1Char(' ') + change : label);
}

bool Contains(const QMenu* menu, const QAction* action) {
  return menu->actions().contains(action);
}

// Places minimized document windows side by side along the bottom of the area.
void ArrangeIcons(QMdiArea* area) {
  int x = 0;
  for (QMdiSubWindow* w : area->subWindowList()) {
    if (!w->isMinimized()) continue;
    // Each minimized window sits on the viewport's bottom edge, and x moves on by its width so
    // none overlap.
    w->move(x, area->viewport()->height() - w->height());
    x += w->width();
  }
}
}  // namespace

// The command is kept in the action's data; the status tip is the prompt part of the command's
// string, and a tooltip is set only when that string has one. The button picture is drawn for the
// current palette and left out of menus.
QAction* MainFrame::CreateAction(int command, std::string_view label) {
  auto* action = new QAction(FromCp1252(label), this);
  action->setData(command);
  const std::string_view text = CommandString(command);
  action->setStatusTip(FromCp1252(PromptOf(text)));
  if (!TipOf(text).empty()) action->setToolTip(FromCp1252(TipOf(text)));
  const QPixmap picture = ButtonPicture(command, palette());
  if (!picture.isNull()) action->setIcon(QIcon(picture));
  action->setIconVisibleInMenu(false);
  // Held by the frame as well as by menus, so its keys work whichever menu bar is shown.
  addAction(action);
  actions_.insert(command, action);
  return action;
}

void MainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Button pictures depend on the palette, so every action's icon is drawn again when it changes.
  if (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange) {
    return;
  }
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
    const QPixmap picture = ButtonPicture(it.key(), palette());
    if (!picture.isNull()) it.value()->setIcon(QIcon(picture));
  }
}

void MainFrame::CreateActions() {
  QHash<int, QList<QKeySequence>> keys;
  // Keys are gathered per command and set once at the end; the same sequence given twice is kept
  // once.
  const auto addSequence = [&keys](int command, const QKeySequence& seq) {
    if (!keys[command].contains(seq)) keys[command].append(seq);
  };
  const auto addKey = [&addSequence](int command, std::string_view key) {
    // PortableText reads the key text in Qt's platform-independent form.
    addSequence(command, QKeySequence(FromCp1252(key), QKeySequence::PortableText));
  };
  for (auto menus : {MainMenu(), DocumentMenu()}) {
    for (const Menu& menu : menus) {
      for (const MenuItem& item : menu.items) {
        if (item.command == 0) continue;
        // A command in several menus keeps the label of its first item, and a command found only
        // on a toolbar is labelled with its tooltip.
        if (!actions_.contains(item.command)) CreateAction(item.command, ItemLabel(item.text));
        if (!ShownShortcut(item.text).empty()) addKey(item.command, ShownShortcut(item.text));
      }
    }
  }
  for (auto bar : {StandardToolBar(), SettingsToolBar()}) {
    for (int command : bar) {
      if (command != 0 && !actions_.contains(command)) {
        CreateAction(command, TipOf(CommandString(command)));
      }
    }
  }
  // F1 has no menu item or button of its own.
  CreateAction(cmd::kHelp, TipOf(CommandString(cmd::kHelp)));
  for (const Accelerator& a : Accelerators()) {
    if (actions_.contains(a.command)) addKey(a.command, a.key);
  }
  // Undo and Redo answer to the platform's keys for them as well.
  for (const auto& [command, standard] : {std::pair{cmd::kEditUndo, QKeySequence::Undo},
                                          std::pair{cmd::kEditRedo, QKeySequence::Redo}}) {
    for (const QKeySequence& seq : QKeySequence::keyBindings(standard)) addSequence(command, seq);
  }
  // Every command with keys already has an action: menu and toolbar actions are made first, and
  // accelerators are added only for commands that have one.
  for (auto it = keys.cbegin(); it != keys.cend(); ++it)
    actions_[it.key()]->setShortcuts(it.value());

  actions_[cmd::kViewToolbar]->setCheckable(true);
  actions_[cmd::kViewStatusBar]->setCheckable(true);
  // Recent-file actions live outside actions_; each opens its slot of the list, and
  // FillRecentFiles gives it its text.
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto* recent = new QAction(this);
    recent->setData(cmd::kFileMru1 + i);
    recent->setStatusTip(FromCp1252(PromptOf(CommandString(cmd::kFileMru1 + i))));
    connect(recent, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
    recentFileActions_.append(recent);
  }
}

// Command 0 in a menu's items stands for a separator.
QMenu* MainFrame::CreateMenu(const Menu& menu) {
  auto* m = new QMenu(FromCp1252(menu.title), this);
  for (const MenuItem& item : menu.items) {
    if (item.command == 0) {
      m->addSeparator();
    } else {
      m->addAction(actions_.value(item.command));
    }
  }
  // What the menu shows is brought up to date as it opens.
  connect(m, &QMenu::aboutToShow, this, [this, m] {
    if (Contains(m, actions_[cmd::kFileMru1])) FillRecentFiles(m);
    if (Contains(m, actions_[cmd::kWindowNew])) FillWindowList(m);
    if (Contains(m, actions_[cmd::kQsoClear])) OnUpdateQsoClear();
    if (Contains(m, actions_[cmd::kViewToolbar])) {
      actions_[cmd::kViewToolbar]->setChecked(!standardToolBar_->isHidden());
      actions_[cmd::kViewStatusBar]->setChecked(!statusBar_->isHidden());
    }
  });
  return m;
}

void MainFrame::CreateMenus() {
  QHash<const MenuItem*, QMenu*> made;  // menus with the same items are one menu
  const auto menuFor = [&](const Menu& menu) {
    // Keyed by the address of the item array, so two menus built on the same items share one QMenu
    // across both bars.
    QMenu*& m = made[menu.items.data()];
    if (m == nullptr) m = CreateMenu(menu);
    return m;
  };
  for (const Menu& menu : MainMenu()) mainMenus_.append(menuFor(menu));
  for (const Menu& menu : DocumentMenu()) documentMenus_.append(menuFor(menu));
}

void MainFrame::BindCommands() {
  const auto bind = [this](int command, auto&& handler) {
    connect(actions_[command], &QAction::triggered, this, handler);
  };
  // Save and Save As differ only in whether a name is always asked for.
  const auto withDocument = [this](bool saveAs) {
    return [this, saveAs] {
      if (ChildFrame* frame = activeChildFrame()) DoSave(frame->document(), saveAs);
    };
  };
  bind(cmd::kFileNew, [this] { OnFileNew(); });
  bind(cmd::kFileOpen, [this] { OnFileOpen(); });
  bind(cmd::kFileClose, [this] { OnFileClose(); });
  bind(cmd::kFileSave, withDocument(false));
  bind(cmd::kFileSaveAs, withDocument(true));
  bind(cmd::kFilePrint, [this] { OnFilePrint(); });
  bind(cmd::kFilePrintPreview, [this] { OnFilePrintPreview(); });
  bind(cmd::kFilePrintSetup, [this] { OnFilePrintSetup(); });
  bind(cmd::kFileExportPdf, [this] { OnFileExportPdf(); });
  bind(cmd::kFileExportCards, [this] { OnFileExportCards(); });
  bind(cmd::kFilePrintLabels, [this] { OnFilePrintLabels(); });
  bind(cmd::kAppExit, [this] { close(); });
  // A checkable action passes its new checked state to the handler.
  bind(cmd::kViewToolbar, [this](bool shown) { standardToolBar_->setVisible(shown); });
  bind(cmd::kViewStatusBar, [this](bool shown) { statusBar_->setVisible(shown); });
  // The zoom commands change the card window in front.
  const auto withView = [this](void (CardView::*zoom)()) {
    return [this, zoom] {
      if (CardView* view = activeView()) (view->*zoom)();
    };
  };
  bind(cmd::kViewZoomIn, withView(&CardView::zoomIn));
  bind(cmd::kViewZoomOut, withView(&CardView::zoomOut));
  bind(cmd::kViewFitPage, withView(&CardView::fitPage));
  bind(cmd::kWindowNew, [this] { OnWindowNew(); });
  bind(cmd::kWindowCascade, [this] { CascadeFrames(); });
  bind(cmd::kWindowTile, [this] { mdiArea_->tileSubWindows(); });
  bind(cmd::kWindowArrange, [this] { ArrangeIcons(mdiArea_); });
  bind(cmd::kQsoEdit, [this] { OnQsoEdit(); });
  bind(cmd::kQsoClear, [this] { OnQsoClear(); });
  bind(cmd::kQsoImport, [this] { OnQsoImport(); });
  bind(cmd::kQsoExportAdif, [this] { OnQsoExportAdif(); });
  bind(cmd::kQsoPrinted, [this] { OnQsoPrinted(); });
  bind(cmd::kQsoSortForBureau, [this] { OnQsoSortForBureau(); });
  bind(cmd::kQsoBureauBundles, [this] { OnQsoBureauBundles(); });
  bind(cmd::kQsoLiveSources, [this] { OnQsoLiveSources(); });
  bind(cmd::kAppAbout, [this] { OnAppAbout(); });
  bind(cmd::kHelpFinder, [this] { OnHelpFinder(); });
  bind(cmd::kHelp, [this] { OnHelp(); });
  bind(cmd::kContextHelp, [this] { contextHelp_->Enter(); });
  // The Set menu's commands edit the document in front; each change they make is one step of
  // Undo, named after the command.
  for (const SetCommand& set : kSetCommands) {
    bind(set.id, [this, set] {
      ChildFrame* frame = activeChildFrame();
      if (frame == nullptr) return;
      CarteoDocument* doc = frame->document();
      doc->Edit(FromCp1252(TipOf(CommandString(set.id))),
                [&] { return set.run(this, doc->doc(), [doc] { doc->UpdateAllViews(); }); });
    });
  }
  // Undo and Redo act on the active document's own stack; each document has its own.
  const auto withUndoStack = [this](void (QUndoStack::*step)()) {
    return [this, step] {
      if (ChildFrame* frame = activeChildFrame()) (frame->document()->undoStack()->*step)();
    };
  };
  bind(cmd::kEditUndo, withUndoStack(&QUndoStack::undo));
  bind(cmd::kEditRedo, withUndoStack(&QUndoStack::redo));
}

void MainFrame::UpdateMenuBar() {
  const bool hasDocument = !childFrames().isEmpty();
  // The bar is rebuilt only when it is empty or when having a document changed; menus stay owned
  // by the frame, so clearing the bar deletes none.
  if (!menuBar()->actions().isEmpty() && hasDocument == showingDocumentMenu_) return;
  menuBar()->clear();
  for (QMenu* m : hasDocument ? documentMenus_ : mainMenus_) menuBar()->addMenu(m);
  showingDocumentMenu_ = hasDocument;
}

void MainFrame::UpdateCommandUI() {
  ChildFrame* frame = activeChildFrame();
  for (int command : kDocumentCommands) actions_[command]->setEnabled(frame != nullptr);
  for (int command : kUnhandledCommands) actions_[command]->setEnabled(false);
  for (const SetCommand& set : kSetCommands) actions_[set.id]->setEnabled(frame != nullptr);
  // With no active frame, Undo and Redo are disabled and show the bare label.
  const QUndoStack* changes = frame != nullptr ? frame->document()->undoStack() : nullptr;
  UpdateUndoItem(actions_[cmd::kEditUndo], cmd::kEditUndo, changes && changes->canUndo(),
                 changes ? changes->undoText() : QString());
  UpdateUndoItem(actions_[cmd::kEditRedo], cmd::kEditRedo, changes && changes->canRedo(),
                 changes ? changes->redoText() : QString());
  actions_[cmd::kFileMru1]->setEnabled(false);  // the place of the recent files, never chosen
  // A maximised window's title keeps its modified mark: the document area recognises its own
  // bracketed title by it and adds no second one.
  const bool maximized = frame != nullptr && frame->isMaximized();
  QString frameTitle = frame != nullptr ? frame->windowTitle() : QString();
  // In a normal window the "[*]" placeholder would show in the main title as it is, so it is
  // removed.
  if (!maximized) frameTitle.remove(QStringLiteral("[*]"));
  setWindowTitle(FromCp1252(MainFrameTitle(kAppTitle, ToCp1252(frameTitle), maximized)));
}

// Looks only in the bar shown now, so a menu of the other set is not found and nullptr comes back.
QMenu* MainFrame::menu(std::string_view title) const {
  for (QAction* a : menuBar()->actions()) {
    if (a->menu() != nullptr && a->text() == FromCp1252(title)) return a->menu();
  }
  return nullptr;
}

void MainFrame::FillRecentFiles(QMenu* fileMenu) {
  QAction* place = actions_[cmd::kFileMru1];
  // Last time's entries are taken out first, so opening the menu again does not add them twice.
  for (QAction* a : recentFileActions_) fileMenu->removeAction(a);
  const auto& entries = recentFiles_.Entries();
  // The disabled placeholder shows only when the list is empty; entries go in just above it.
  place->setVisible(entries.empty());
  const std::string cwd = NativePath(QDir::currentPath());
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    recentFileActions_[i]->setText(PathFromNative(recentFiles_.MenuText(i, cwd)));
    fileMenu->insertAction(place, recentFileActions_[i]);
  }
}

void MainFrame::FillWindowList(QMenu* windowMenu) {
  // The window list is made again on each opening; its separator is kept with the entries so it is
  // deleted with them.
  qDeleteAll(windowListActions_);
  windowListActions_.clear();
  const QList<ChildFrame*> frames = childFrames();
  if (frames.isEmpty()) return;
  windowListActions_.append(windowMenu->addSeparator());
  ChildFrame* active = activeChildFrame();
  for (int i = 0; i < frames.size() && i < kWindowListMax; ++i) {
    ChildFrame* frame = frames[i];
    QAction* a = windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        frame->windowTitle().remove(QStringLiteral("[*]"))));
    a->setCheckable(true);
    // The active window is the one checked.
    a->setChecked(frame == active);
    connect(a, &QAction::triggered, this, [this, frame] { mdiArea_->setActiveSubWindow(frame); });
    windowListActions_.append(a);
  }
}

}  // namespace carteo
