/*
 * Implements the program's questions with Qt's standard file dialogs and message boxes, each shown
 * over the given parent. Both save prompts fill in the suggestion, add a default extension to a
 * name typed without one and give an empty string when not accepted. YesNoAsker wraps AskYesNo for
 * the core's commands, converting their Windows-1252 questions.
 */
#include "app/prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/card_pictures_dialog.h"
#include "app/doc_template.h"
#include "app/text_codec.h"

namespace carteo {

QString TemplateFileFilter(bool withAllFiles) {
  QString filter = FromCp1252(GetDocString(DocString::FilterName));
  // Filters are separated by ";;", so the second entry lists every file beside the template files.
  if (withAllFiles) filter += QStringLiteral(";;All Files (*)");
  return filter;
}

QString DialogPrompts::OpenFileName(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(),
                                      TemplateFileFilter(true));
}

QString DialogPrompts::SaveFileName(QWidget* parent, const QString& suggestion) {
  QFileDialog dialog(parent, QStringLiteral("Save As"), suggestion, TemplateFileFilter(false));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // mid(1) drops the first character of the document's extension text, the dot in a text such as
  // ".qsl", since a default suffix is given without it.
  dialog.setDefaultSuffix(FromCp1252(GetDocString(DocString::FilterExt)).mid(1));
  dialog.selectFile(suggestion);
  // An accept with no file chosen also gives the empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString DialogPrompts::ExportFileName(QWidget* parent, const QString& caption,
                                      const QString& filter, const QString& suggestion) {
  QFileDialog dialog(parent, caption, suggestion, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suggestion "log.adi" gives the suffix "adi", so a typed "mylog" is saved as "mylog.adi"; a
  // suggestion without a suffix adds none.
  dialog.setDefaultSuffix(QFileInfo(suggestion).suffix());
  dialog.selectFile(suggestion);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool DialogPrompts::ChooseCardPictures(QWidget* parent, QString* folder,
                                       CardPictureOptions* options) {
  CardPicturesDialog dialog(parent, *folder, *options);
  // On cancel both outputs keep what came in.
  if (dialog.exec() != QDialog::Accepted) return false;
  *folder = dialog.folder();
  *options = dialog.options();
  return true;
}

SaveAnswer DialogPrompts::AskSaveChanges(QWidget* parent, const QString& question) {
  switch (QMessageBox::question(parent, FromCp1252(kAppTitle), question,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return SaveAnswer::Yes;
    case QMessageBox::No:
      return SaveAnswer::No;
    // Any answer other than Yes or No, including a closed box, cancels.
    default:
      return SaveAnswer::Cancel;
  }
}

bool DialogPrompts::AskYesNo(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, FromCp1252(kAppTitle), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

bool DialogPrompts::CanAsk() const {
  return PlatformShowsWindows();
}

bool PlatformShowsWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

AskYesNo YesNoAsker(Prompts& prompts, QWidget* parent) {
  // The lambda holds `prompts` by reference, so it must outlive the returned function; `parent` is
  // kept as a plain pointer.
  return [&prompts, parent](const std::string& question) {
    return prompts.AskYesNo(parent, FromCp1252(question));
  };
}

}  // namespace carteo
