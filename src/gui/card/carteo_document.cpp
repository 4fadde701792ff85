#include "card/carteo_document.h"

#include <QFile>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "app/doc_template.h"
#include "dialogs/card_change.h"
#include "render/card_overflow.h"
#include "render/past_edge.h"

namespace carteo {

namespace {
// One change of the card on the undo stack. Pushing it makes the change again, which changes
// nothing, as the command has already made it.
class CardChangeCommand : public QUndoCommand {
 public:
  CardChangeCommand(CarteoDocument& doc, const QString& name, CardChange change)
      : QUndoCommand(name), doc_(doc), change_(std::move(change)) {}
  void undo() override {
    change_.Undo(doc_.doc());
    doc_.UpdateAllViews();
  }
  void redo() override {
    change_.Redo(doc_.doc());
    doc_.UpdateAllViews();
  }

 private:
  CarteoDocument& doc_;
  const CardChange change_;
};
}  // namespace

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString PathFromNative(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

CarteoDocument::CarteoDocument(Settings& settings, MessageSink& messages, QObject* parent)
    : QObject(parent), doc_(settings, messages), undoStack_(new QUndoStack(this)) {
  connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setModified(!clean); });
}

CarteoDocument::~CarteoDocument() {
  // The stack empties itself as it goes and says so; neither this half-gone document nor a frame
  // that is closing may act on that.
  undoStack_->blockSignals(true);
}

void CarteoDocument::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  emit titleChanged();
}

QString CarteoDocument::pathName() const {
  return PathFromNative(doc_.GetPathName());
}

void CarteoDocument::setModified(bool modified) {
  if (modified == doc_.IsModified()) return;
  doc_.SetModifiedFlag(modified);
  emit titleChanged();
}

bool CarteoDocument::Edit(const QString& name, const std::function<bool()>& command) {
  CardChange change(doc_);
  const std::vector<ElementOverflow> pastBefore = MeasurePastEdge(doc_.card);
  if (!command()) return false;
  change.Finish(doc_);
  undoStack_->push(new CardChangeCommand(*this, name, std::move(change)));
  const std::vector<CardElement> past = NewlyPastEdge(pastBefore, MeasurePastEdge(doc_.card));
  if (!past.empty()) doc_.messages().Show(PastEdgeWarning(past));
  return true;
}

bool CarteoDocument::OpenFile(const QString& path, QString* error) {
  std::string reason;
  if (!doc_.OpenDocument(NativePath(path), &reason)) {
    if (error != nullptr) *error = QString::fromLocal8Bit(reason);
    return false;
  }
  setTitle(PathFromNative(TitleFromPath(doc_.GetPathName())));
  emit titleChanged();
  return true;
}

bool CarteoDocument::SaveFile(const QString& path, QString* error) {
  std::string reason;
  if (!doc_.SaveDocument(NativePath(path), &reason)) {
    if (error != nullptr) *error = QString::fromLocal8Bit(reason);
    return false;
  }
  undoStack_->setClean();
  setTitle(PathFromNative(TitleFromPath(doc_.GetPathName())));
  emit titleChanged();
  return true;
}

}  // namespace carteo
