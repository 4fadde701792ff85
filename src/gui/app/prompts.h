#pragma once
// The questions the commands ask the user: which file to open, where to save, whether to save
// changes, whether to go on with a yes/no step. The program asks with dialogs; tests answer in
// their place.

#include <QString>

#include "dialogs/qso_commands.h"
#include "dialogs/save_modified.h"
#include "render/card_pictures.h"

class QWidget;

namespace carteo {

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Empty when the user cancels.
  virtual QString OpenFileName(QWidget* parent) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& suggestion) = 0;
  // Where an export goes: a save dialog titled `caption` over the files of `filter`; a name typed
  // without an extension takes the suggestion's.
  virtual QString ExportFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& suggestion) = 0;
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& question) = 0;
  // A Yes/No question whose default answer is No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& question) = 0;
  // Where cards go as pictures, and how: `folder` and `options` come in as suggested and go out as
  // chosen. False when the user cancels.
  virtual bool ChooseCardPictures(QWidget* parent, QString* folder,
                                  CardPictureOptions* options) = 0;
  // Whether anyone is there to answer a question that may be left unasked.
  virtual bool CanAsk() const { return true; }
};

class DialogPrompts : public Prompts {
 public:
  QString OpenFileName(QWidget* parent) override;
  QString SaveFileName(QWidget* parent, const QString& suggestion) override;
  QString ExportFileName(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& suggestion) override;
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& question) override;
  bool AskYesNo(QWidget* parent, const QString& question) override;
  bool ChooseCardPictures(QWidget* parent, QString* folder, CardPictureOptions* options) override;
  // Only where windows are shown: on a platform without a display (a print server, a cron job)
  // a dialog would wait for ever.
  bool CanAsk() const override;
};

// Whether Qt's platform shows windows to a person: not its offscreen or minimal platform.
bool PlatformShowsWindows();

// `prompts` asking its yes/no questions over `parent`, in the form the core's commands take.
AskYesNo YesNoAsker(Prompts& prompts, QWidget* parent);

// The filter of the file dialogs: "Carteo Files (*.qsl)", and for opening also every file.
QString TemplateFileFilter(bool withAllFiles);

}  // namespace carteo
