/*
 * Manages the main window's document windows: it creates, places and cascades child frames, opens
 * and saves documents, asks about changes on close, and keeps the recent-file list in the settings
 * profile. One document can be shown in several child frames, and FramesOf and documents rebuild
 * that relation from the document area's window list on each call. CreateChildFrame connects a
 * document's signals only for its first frame and schedules the document's deletion once no frame
 * of it is left. Frames made while the main window is hidden wait in unplacedFrames_ until
 * showEvent places them. While OnFileClose closes the frames of one document, closingAll_ stops
 * each frame from asking again.
 */
#include "app/main_frame.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMdiArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>
#include <utility>

#include "app/app_state.h"
#include "app/child_frame.h"
#include "app/frame_layout.h"
#include "app/live_view.h"
#include "app/prompts.h"
#include "app/qsettings_profile.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "card/carteo_document.h"
#include "dialogs/qso_commands.h"
#include "dialogs/save_modified.h"
#include "render/card_printing.h"
#include "render/card_view.h"
#include "render/page_composer.h"
#include "store/live_intake.h"

namespace carteo {

namespace {
// Settings group that holds the recent file entries, one key per slot.
const QString kRecentFileSection = QStringLiteral("Recent File List");

QString RecentFileKey(int i) {
  // Keys are counted from one, so slot 0 is "Recent File List/File1" and slot 3 is "Recent File
  // List/File4".
  return kRecentFileSection + QStringLiteral("/File%1").arg(i + 1);
}

// Two names of one file are one document: compared by the file's canonical path.
QString SameFileKey(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  // The canonical path is empty for a file that does not exist, so such a path falls back to its
  // absolute form and can still be compared.
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QRect ToQRect(const FrameRect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}
}  // namespace

// Size a child frame needs to show one whole page: the page in pixels plus a border on each side
// and a scroll bar, with the title bar added to the height. With border 4, bar 16, title 20 and a
// 600x800 page this gives 624x844.
QSize MainFrame::PageFrameSize(const ChildFrame& frame) const {
  const QStyle* style = frame.style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
  const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &frame);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
  return frame.view()->pageSizeInPixels() + QSize(2 * border + bar, title + 2 * border + bar);
}

// The area the child frames are laid out in, used both for new frames and for cascading.
QSize MainFrame::DocumentAreaSize() {
  // A hidden window lays out its bars and document area only when asked to.
  if (!isVisible() && layout() != nullptr) layout()->activate();
  return mdiArea_->contentsRect().size();
}

void MainFrame::PlaceNewFrame(ChildFrame* frame, int index) {
  const QSize area = DocumentAreaSize();
  const QSize page = PageFrameSize(*frame);
  // The title bar height is the step handed to NewFrameRect together with the frame's index.
  const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
  frame->setGeometry(ToQRect(
      NewFrameRect({area.width(), area.height()}, {page.width(), page.height()}, index, step)));
}

void MainFrame::CascadeFrames() {
  QList<ChildFrame*> frames;
  for (ChildFrame* frame : childFrames()) {
    // Minimized frames keep their place and take no part in the cascade.
    if (!frame->isMinimized()) frames.append(frame);
  }
  ChildFrame* active = activeChildFrame();
  // The active frame goes last, so it is placed and raised last and ends up on top of the others.
  if (frames.removeOne(active)) frames.append(active);
  const QSize area = DocumentAreaSize();
  for (int i = 0; i < frames.size(); ++i) {
    ChildFrame* frame = frames[i];
    // A maximised frame is brought back to normal first so that the geometry set next applies to
    // it.
    if (frame->isMaximized()) frame->showNormal();
    const QSize page = PageFrameSize(*frame);
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    frame->setGeometry(
        ToQRect(CascadeFrameRect({area.width(), area.height()}, {page.width(), page.height()}, i,
                                 static_cast<int>(frames.size()), step)));
    frame->raise();
  }
  // Raising the other frames changes their order, so the active one is made current again.
  if (active != nullptr) mdiArea_->setActiveSubWindow(active);
}

void MainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  const QList<ChildFrame*> frames = childFrames();
  // std::exchange empties the queue before placing, so each waiting frame is placed only once; a
  // QPointer turns null if its frame was destroyed while waiting.
  for (const QPointer<ChildFrame>& frame : std::exchange(unplacedFrames_, {})) {
    if (frame != nullptr) PlaceNewFrame(frame, static_cast<int>(frames.indexOf(frame)));
  }
}

// After live intake, finds the last taken QSO in the list and, in each frame whose card holds it,
// turns to its page when FollowsLiveQso allows it given the time since the user last scrolled.
// Only the active frame's QSO goes to the status bar.
void MainFrame::ShowLiveQsos(const LiveOutcome& outcome) {
  // Nothing is shown when saving failed or no QSO was taken.
  if (!outcome.saved.ok || outcome.takenQsos.empty()) return;
  const QsoRecord& last = outcome.takenQsos.back();
  const int index = FindQso(app_.qsos, last, app_.qsos.Count() - 1);
  if (index < 0) return;
  const ChildFrame* active = activeChildFrame();
  for (ChildFrame* frame : childFrames()) {
    const std::optional<QsoPlace> place =
        PlaceOfQso(frame->document()->doc().card, app_.qsos, index);
    if (!place) continue;
    if (FollowsLiveQso(frame->view()->sinceUserScroll())) frame->view()->showPage(place->page);
    if (frame == active) {
      statusBar_->showMessage(FromCp1252(LiveQsoLine(TextOf(last.call), *place)));
    }
  }
}

// Only the document area's windows that are ChildFrames, in the order the area lists them.
QList<ChildFrame*> MainFrame::childFrames() const {
  QList<ChildFrame*> frames;
  for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
    if (auto* frame = qobject_cast<ChildFrame*>(w)) frames.append(frame);
  }
  return frames;
}

ChildFrame* MainFrame::activeChildFrame() const {
  return qobject_cast<ChildFrame*>(mdiArea_->currentSubWindow());
}

CardView* MainFrame::activeView() const {
  ChildFrame* frame = activeChildFrame();
  return frame != nullptr ? frame->view() : nullptr;
}

// A document with several frames is listed once, in the position of its first frame.
QList<CarteoDocument*> MainFrame::documents() const {
  QList<CarteoDocument*> docs;
  for (ChildFrame* frame : childFrames()) {
    if (!docs.contains(frame->document())) docs.append(frame->document());
  }
  return docs;
}

QList<ChildFrame*> MainFrame::FramesOf(const CarteoDocument* doc) const {
  QList<ChildFrame*> frames;
  for (ChildFrame* frame : childFrames()) {
    if (frame->document() == doc) frames.append(frame);
  }
  return frames;
}

void MainFrame::RenumberFrames(const CarteoDocument* doc) {
  const QList<ChildFrame*> frames = FramesOf(doc);
  // Each frame learns its place and the total, so the numbers stay consecutive after any frame is
  // added or closed.
  for (int i = 0; i < frames.size(); ++i) frames[i]->setFrameNumber(i, frames.size());
}

ChildFrame* MainFrame::CreateChildFrame(CarteoDocument* doc) {
  // The cards' country fields come from the country file; where there is none, the user is told
  // once where it was looked for.
  doc->doc().countries = app_.Countries();
  if (const std::string notice = app_.TakeCountryFileNotice(); !notice.empty()) {
    statusBar_->showMessage(QString::fromStdString(notice));
  }
  // Connected for the first frame only, so that further frames of the same document do not connect
  // the same handlers again.
  if (FramesOf(doc).isEmpty()) {
    connect(doc, &CarteoDocument::titleChanged, this, [this] { UpdateCommandUI(); });
    connect(doc->undoStack(), &QUndoStack::indexChanged, this, [this] { UpdateCommandUI(); });
    // A change of the card may leave a picture without its file, or give it one.
    connect(doc, &CarteoDocument::viewsNeedUpdate, this, [this, doc] {
      if (activeChildFrame() != nullptr && activeChildFrame()->document() == doc) {
        ShowMissingPictures();
      }
    });
  }
  auto* frame = new ChildFrame(
      doc, app_, [this](ChildFrame* f) { return MayCloseFrame(f); }, mdiArea_);
  ShowPaperSetting(*frame->view(), profile_, printer_);
  mdiArea_->addSubWindow(frame);
  // The frames that are left are renumbered and the menu bar switches back once the last frame
  // closes.
  connect(frame, &ChildFrame::closed, this, [this, doc] { OnChildFrameClosed(doc); });
  // A maximised window's title moves into the main window's.
  connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { UpdateCommandUI(); });
  // The document goes with its last window, once no view of it is left.
  connect(frame, &QObject::destroyed, doc, [this, doc] {
    // Deleted later rather than at once, so the document is not destroyed while this signal is
    // being delivered.
    if (FramesOf(doc).isEmpty()) doc->deleteLater();
  });
  RenumberFrames(doc);
  UpdateMenuBar();
  // A hidden main window has no laid-out area yet, so placement waits for showEvent.
  if (isVisible()) {
    PlaceNewFrame(frame, static_cast<int>(childFrames().size()) - 1);
  } else {
    unplacedFrames_.append(frame);
  }
  frame->show();
  mdiArea_->setActiveSubWindow(frame);
  UpdateCommandUI();
  return frame;
}

void MainFrame::OnChildFrameClosed(CarteoDocument* doc) {
  RenumberFrames(doc);
  UpdateMenuBar();
  UpdateCommandUI();
}

// Returns false to keep the frame open.
bool MainFrame::MayCloseFrame(ChildFrame* frame) {
  // Only the last window of a document asks about its changes.
  if (closingAll_ || FramesOf(frame->document()).size() > 1) return true;
  return SaveModified(frame->document());
}

// The question and the save are callbacks handed to carteo::SaveModified. Before asking, the
// document's first frame is brought to the front so the user sees which document is meant. A false
// result means the user cancelled or the save failed.
bool MainFrame::SaveModified(CarteoDocument* doc) {
  return carteo::SaveModified(
      doc->doc(), doc->title().toStdString(),
      [this, doc](const std::string& question) {
        if (ChildFrame* frame = FramesOf(doc).value(0)) mdiArea_->setActiveSubWindow(frame);
        return prompts_.AskSaveChanges(this, QString::fromStdString(question));
      },
      [this, doc] { return DoSave(doc, false); });
}

// A name is asked for on Save As, for a document that has never been saved, or when its existing
// file is read-only. An untitled document is offered its title, with the filter's extension added
// when the title has no suffix. Cancelling returns false, and only a successful save enters the
// recent list.
bool MainFrame::DoSave(CarteoDocument* doc, bool askForName) {
  QString path = doc->pathName();
  const QFileInfo info(path);
  if (askForName || path.isEmpty() || (info.exists() && !info.isWritable())) {
    QString suggestion = path;
    if (suggestion.isEmpty()) {
      suggestion = doc->title();
      if (QFileInfo(suggestion).suffix().isEmpty()) {
        suggestion += FromCp1252(GetDocString(DocString::FilterExt));
      }
    }
    path = prompts_.SaveFileName(this, suggestion);
    if (path.isEmpty()) return false;
  }
  QString error;
  if (!doc->SaveFile(path, &error)) {
    messages_.Show(
        ToCp1252(QStringLiteral("Unable to save the template file %1.\n%2").arg(path, error)));
    return false;
  }
  AddToRecentFiles(path);
  return true;
}

// The document is deleted again if OnNewDocument fails, and then no frame is made.
CarteoDocument* MainFrame::OnFileNew() {
  auto* doc = new CarteoDocument(app_.settings, messages_, this);
  if (!doc->doc().OnNewDocument()) {
    delete doc;
    return nullptr;
  }
  doc->setTitle(QString::fromStdString(docTemplate_.NextUntitledTitle()));
  CreateChildFrame(doc);
  return doc;
}

CarteoDocument* MainFrame::OpenDocumentFile(const QString& path) {
  // An already open file is only brought to the front, even when reached by another name; untitled
  // documents have no path and never match.
  const QString key = SameFileKey(path);
  for (CarteoDocument* open : documents()) {
    if (!open->pathName().isEmpty() && SameFileKey(open->pathName()) == key) {
      // Every document from documents() has at least one frame, so constFirst has something to
      // return.
      mdiArea_->setActiveSubWindow(FramesOf(open).constFirst());
      return open;
    }
  }
  auto* doc = new CarteoDocument(app_.settings, messages_, this);
  QString error;
  // The document is opened by its absolute path, so the path stored for it does not depend on the
  // current directory.
  if (!doc->OpenFile(QFileInfo(path).absoluteFilePath(), &error)) {
    delete doc;
    messages_.Show(
        ToCp1252(QStringLiteral("Unable to open the template file %1.\n%2").arg(path, error)));
    return nullptr;
  }
  CreateChildFrame(doc);
  AddToRecentFiles(doc->pathName());
  return doc;
}

void MainFrame::OnFileOpen() {
  const QString path = prompts_.OpenFileName(this);
  if (!path.isEmpty()) OpenDocumentFile(path);
}

void MainFrame::OnFileClose() {
  ChildFrame* frame = activeChildFrame();
  if (frame == nullptr) return;
  CarteoDocument* doc = frame->document();
  // The question is asked once for the whole document; cancelling keeps all of its frames.
  if (!SaveModified(doc)) return;
  // Every window of the document goes, without asking again.
  closingAll_ = true;
  for (ChildFrame* f : FramesOf(doc)) f->close();
  closingAll_ = false;
}

void MainFrame::OnWindowNew() {
  if (ChildFrame* frame = activeChildFrame()) CreateChildFrame(frame->document());
}

void MainFrame::OnOpenRecentFile(int index) {
  // Slots past the list's current entries do nothing.
  if (index >= static_cast<int>(recentFiles_.Entries().size())) return;
  const QString path = PathFromNative(recentFiles_.Entries()[index]);
  if (OpenDocumentFile(path) == nullptr) {
    // A file that can no longer be opened leaves the list.
    recentFiles_.Remove(index);
    WriteRecentFiles();
  }
}

void MainFrame::AddToRecentFiles(const QString& path) {
  // Stored as an absolute native path, so names given in other forms are stored alike.
  recentFiles_.Add(NativePath(QFileInfo(path).absoluteFilePath()));
  WriteRecentFiles();
}

void MainFrame::ReadRecentFiles() {
  std::vector<std::string> paths;
  // Every slot is read up to the list's capacity; a slot without a key reads as an empty string.
  for (int i = 0; i < recentFiles_.Size(); ++i) {
    paths.push_back(NativePath(profile_.settings().value(RecentFileKey(i)).toString()));
  }
  recentFiles_.Assign(paths);
}

void MainFrame::WriteRecentFiles() const {
  QSettings& settings = profile_.settings();
  const auto& entries = recentFiles_.Entries();
  for (int i = 0; i < recentFiles_.Size(); ++i) {
    // Slots past the current entries are removed, so a shortened list leaves no stale keys in the
    // profile.
    if (i < static_cast<int>(entries.size())) {
      settings.setValue(RecentFileKey(i), PathFromNative(entries[i]));
    } else {
      settings.remove(RecentFileKey(i));
    }
  }
  // Written out at once rather than when the settings object decides to.
  settings.sync();
}

}  // namespace carteo
