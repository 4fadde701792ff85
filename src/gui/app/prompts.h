#pragma once
// The questions the file commands ask the user: which file to open, where to save, whether to save
// changes. The program asks with dialogs; tests answer in their place.

#include <QString>

#include "dialogs/save_modified.h"

class QWidget;

namespace carteo {

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Empty when the user cancels.
  virtual QString OpenFileName(QWidget* parent) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& suggestion) = 0;
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& question) = 0;
};

class DialogPrompts : public Prompts {
 public:
  QString OpenFileName(QWidget* parent) override;
  QString SaveFileName(QWidget* parent, const QString& suggestion) override;
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& question) override;
};

// The filter of the file dialogs: "Carteo Files (*.qsl)", and for opening also every file.
QString TemplateFileFilter(bool withAllFiles);

}  // namespace carteo
