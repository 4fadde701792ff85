#pragma once
// An open card template as the windows see it: the core document, its title, the changes that
// Edit > Undo and Redo take back and make again, and the signals that make its windows redraw and
// retitle.

#include <QObject>
#include <QString>
#include <functional>

#include "formats/card_document.h"

class QUndoStack;

namespace carteo {

class CarteoDocument : public QObject {
  Q_OBJECT

 public:
  CarteoDocument(Settings& settings, MessageSink& messages, QObject* parent = nullptr);
  ~CarteoDocument() override;

  CardDocument& doc() { return doc_; }
  const CardDocument& doc() const { return doc_; }

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  // The file the document was opened from or saved to; empty for a new one.
  QString pathName() const;
  bool isModified() const { return doc_.IsModified(); }
  void setModified(bool modified);

  // The changes made to the card, for Edit > Undo and Redo. The modified flag follows it: undoing
  // back to the state the document was opened, made or last saved in clears the flag.
  QUndoStack* undoStack() const { return undoStack_; }
  // Runs `command`, an editing command over the card; when it changed the card (returned true),
  // the change goes on the undo stack as `name`, and elements it put past the card's edge are
  // named in a warning.
  bool Edit(const QString& name, const std::function<bool()>& command);

  // File Open: reads the file; false with the reason when it can't be read.
  bool OpenFile(const QString& path, QString* error);
  // Save and Save As: writes the whole file or nothing. On success the path, the title and the
  // modified flag follow; on failure nothing changes.
  bool SaveFile(const QString& path, QString* error);

  // After the card has changed: every window of the document redraws and shows the modified flag.
  void UpdateAllViews() {
    emit viewsNeedUpdate();
    emit titleChanged();
  }

 signals:
  void viewsNeedUpdate();
  // The title or the modified flag changed.
  void titleChanged();

 private:
  CardDocument doc_;
  QString title_;
  QUndoStack* undoStack_;
};

// Paths in the core are the file system's 8-bit names.
std::string NativePath(const QString& path);
QString PathFromNative(const std::string& path);

}  // namespace carteo
