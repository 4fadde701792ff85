#pragma once
// The "Import QSO Information" dialog on screen: one radio button per file format, each running
// that import at once, and the count line that follows it.

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <optional>

#include "app/app_state.h"
#include "base/message_sink.h"
#include "dialogs/import_flow.h"

namespace carteo {

class ImportQsoDialog : public QDialog, private ImportPort {
  Q_OBJECT

 public:
  static constexpr int kDismissButton = 1;
  static constexpr int kCountLine = 1073;
  static constexpr int kAdifButton = 1074;
  static constexpr int kYPLogLabelButton = 1075;
  static constexpr int kYPLogDelimitedButton = 1076;
  static constexpr int kTRLabelButton = 1078;
  static constexpr int kLogEqfButton = 1079;

  ImportQsoDialog(QWidget* parent, AppState& app, MessageSink& messages);

  QLabel* countLine() const { return countLine_; }
  QRadioButton* radio(int id) const { return radios_.at(id); }
  QPushButton* dismissButton() const { return dismiss_; }

 private:
  void Import(ImportFormat format);

  // ImportPort
  ImportOptions RunOptionsDialog(const ImportOptions& initial) override;
  std::optional<ChosenFile> ChooseFile(const FileRequest& request) override;
  std::unique_ptr<ByteReader> OpenFile(const ChosenFile& file) override;
  void SaveSettings() override;
  void SetText(std::string_view text) override;
  void AddLine(std::string_view text) override;
  void Show(std::string_view text) override;
  bool IncludePrinted() const override;

  AppState& app_;
  MessageSink& messages_;
  QLabel* countLine_;
  QPushButton* dismiss_;
  std::map<int, QRadioButton*> radios_;
  QString chosenPath_;  // as the file dialog gave it, which a Windows-1252 text may not hold
  QElapsedTimer sinceRepaint_;
  bool includePrinted_ = false;  // as the last Import Options dialog ended
  // What the Import Options dialog of this import ended with; the next ADIF import starts from its
  // QSL-sent choice and date.
  std::optional<ImportOptions> chosenOptions_;
};

// QSOs > Import's dialog: runs the Import QSO Information dialog modally over `parent`.
void RunImportQsoDialog(QWidget* parent, AppState& app, MessageSink& messages);

}  // namespace carteo
