#pragma once
// What every GUI test program shares: a folder of its own that serves as home, settings, data,
// runtime and working folder (so no test touches the user's profile, desktop or QSO list), and
// prompts that answer in the user's place.

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>

#include "app/init_resources.h"
#include "app/prompts.h"

namespace carteo::test {

inline QString MakeTestHome() {
  char pattern[] = "/tmp/carteo_gui_XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) std::abort();
  const QString home = QString::fromLocal8Bit(dir);
  const auto set = [&home](const char* name, const char* sub) {
    const QString path = home + QLatin1Char('/') + QLatin1String(sub);
    QDir().mkpath(path);
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv(name, path.toLocal8Bit().constData(), 1);
  };
  set("HOME", "home");
  set("XDG_CONFIG_HOME", "config");
  set("XDG_DATA_HOME", "data");
  set("XDG_CACHE_HOME", "cache");
  set("XDG_RUNTIME_DIR", "runtime");
  set("TMPDIR", "tmp");
  QDir().mkpath(home + QStringLiteral("/work"));
  if (chdir((home + QStringLiteral("/work")).toLocal8Bit().constData()) != 0) std::abort();
  return home;
}

// Answers the file dialogs and the questions from what the test has set.
class ScriptedPrompts : public Prompts {
 public:
  QString OpenFileName(QWidget*) override { return openName; }
  QString SaveFileName(QWidget*, const QString& suggestion) override {
    suggestions.append(suggestion);
    return saveName;
  }
  QString ExportFileName(QWidget*, const QString&, const QString& filter,
                         const QString& suggestion) override {
    exportFilters.append(filter);
    exportSuggestions.append(suggestion);
    return exportName;
  }
  SaveAnswer AskSaveChanges(QWidget*, const QString& question) override {
    questions.append(question);
    return answer;
  }
  bool AskYesNo(QWidget*, const QString& question) override {
    yesNoQuestions.append(question);
    return yes;
  }
  bool ChooseCardPictures(QWidget*, QString* folder, CardPictureOptions* options) override {
    if (pictureFolder.isEmpty()) return false;
    *folder = pictureFolder;
    *options = pictureOptions;
    return true;
  }
  bool CanAsk() const override { return canAsk; }

  QString openName;
  QString saveName;
  SaveAnswer answer = SaveAnswer::Cancel;
  QStringList suggestions;
  QString exportName;
  QStringList exportFilters;
  QStringList exportSuggestions;
  QStringList questions;
  bool yes = false;    // the answer to every yes/no question
  bool canAsk = true;  // false: no one is there to answer
  QStringList yesNoQuestions;
  QString pictureFolder;  // empty: the card pictures' dialog is cancelled
  CardPictureOptions pictureOptions;
};

}  // namespace carteo::test

// A QtTest main that first moves the program into its own folders.
#define CARTEO_GUI_TEST_MAIN(TestClass)                \
  int main(int argc, char** argv) {                    \
    const QString home = carteo::test::MakeTestHome(); \
    int status = 0;                                    \
    {                                                  \
      QApplication app(argc, argv);                    \
      carteo::InitResources();                         \
      TestClass test;                                  \
      status = QTest::qExec(&test, argc, argv);        \
    }                                                  \
    QDir(home).removeRecursively();                    \
    return status;                                     \
  }
