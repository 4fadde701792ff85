#include "card/carteo_document.h"

#include <QFile>

#include "app/doc_template.h"

namespace carteo {

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString PathFromNative(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

CarteoDocument::CarteoDocument(Settings& settings, MessageSink& messages, QObject* parent)
    : QObject(parent), doc_(settings, messages) {}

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
  setTitle(PathFromNative(TitleFromPath(doc_.GetPathName())));
  emit titleChanged();
  return true;
}

}  // namespace carteo
