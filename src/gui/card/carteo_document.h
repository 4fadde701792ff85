#pragma once
// An open card template as the windows see it: the core document, its title, and the signals that
// make its windows redraw and retitle.

#include <QObject>
#include <QString>

#include "formats/card_document.h"

namespace carteo {

class CarteoDocument : public QObject {
  Q_OBJECT

 public:
  CarteoDocument(Settings& settings, MessageSink& messages, QObject* parent = nullptr);

  CardDocument& doc() { return doc_; }
  const CardDocument& doc() const { return doc_; }

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  // The file the document was opened from or saved to; empty for a new one.
  QString pathName() const;
  bool isModified() const { return doc_.IsModified(); }
  void setModified(bool modified);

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
};

// Paths in the core are the file system's 8-bit names.
std::string NativePath(const QString& path);
QString PathFromNative(const std::string& path);

}  // namespace carteo
