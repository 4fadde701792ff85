#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "app/batch_args.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/qfile_reader.h"
#include "app/qsettings_profile.h"
#include "app/stderr_messages.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "dialogs/import_flow.h"

namespace carteo {

namespace {

// The dialog side of a run without windows: the options and the file come from the command line,
// the count area's lines go to standard output and messages to standard error.
class BatchImportPort : public ImportPort {
 public:
  BatchImportPort(AppState& app, QSettingsProfile& profile, const ImportOptions& options,
                  const QString& path, bool reprint)
      : app_(app),
        profile_(profile),
        options_(options),
        path_(QFileInfo(path).absoluteFilePath()),
        reprint_(reprint) {}

  bool IncludePrinted() const override { return reprint_; }

  ImportOptions RunOptionsDialog(const ImportOptions&) override { return options_; }

  std::optional<ChosenFile> ChooseFile(const FileRequest&) override {
    return ChosenFile{ToCp1252(path_), ToCp1252(QFileInfo(path_).fileName())};
  }

  // Opens the path as the command line gave it, so characters outside Windows-1252 still work.
  std::unique_ptr<ByteReader> OpenFile(const ChosenFile&) override {
    auto reader = std::make_unique<QFileReader>(path_);
    if (reader->open()) return reader;
    openError_ = reader->errorString();
    return nullptr;
  }

  void SaveSettings() override {
    app_.settings.SaveSettings();
    if (profile_.saveFailed()) settingsNotWritten_ = true;
  }

  // The count line is shown after every record, mostly with the same text as before; a line is
  // printed only when the text changes, so a long log gives one line per stored QSO, not one per
  // record read.
  void SetText(std::string_view text) override {
    if (shownText_ && *shownText_ == text) return;
    shownText_.emplace(text);
    Print(text);
  }

  void AddLine(std::string_view text) override {
    shownText_.emplace(text);
    Print(text);
  }

  void Show(std::string_view text) override { messages_.Show(text); }

  const QString& path() const { return path_; }
  const QString& openError() const { return openError_; }
  bool settingsNotWritten() const { return settingsNotWritten_; }

 private:
  AppState& app_;
  QSettingsProfile& profile_;
  ImportOptions options_;
  QString path_;
  QString openError_;
  bool reprint_;
  bool settingsNotWritten_ = false;
  StderrMessages messages_;
  // Up to a NUL, as printing the text with %s would end it.
  static void Print(std::string_view text) {
    QByteArray line(FromCp1252(text).toLocal8Bit().constData());
    line.append('\n');
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  }

  std::optional<std::string> shownText_;  // the last line printed
};

int Usage() {
  std::fputs(CommandUsage(BatchCommand::kImport).c_str(), stderr);
  return 2;
}

}  // namespace

int RunImportCommand(int argc, char** argv) {
  const std::optional<ImportArgs> args = ParseImportArgs(ArgumentsAfterSwitch(argc, argv));
  if (!args) return Usage();

  QCoreApplication qapp(argc, argv);
  QSettingsProfile profile;
  auto app = std::make_unique<AppState>(profile);
  app->settings.ReadSettings();
  BatchImportPort port(*app, profile, args->options, QFile::decodeName(args->file.c_str()),
                       args->reprint);
  const ImportOutcome outcome = RunImport(args->format, app->settings, app->Store(), port);
  int status = outcome == ImportOutcome::kFailed || outcome == ImportOutcome::kNotSaved ? 1 : 0;
  // The windowed import ends silently here; a batch run must not report it as success.
  if (outcome == ImportOutcome::kNotOpened) {
    std::fprintf(stderr, "Can't open %s: %s\n", port.path().toLocal8Bit().constData(),
                 port.openError().toLocal8Bit().constData());
    status = 1;
  }
  // The import itself holds; only the folder is not remembered for the next one.
  if (port.settingsNotWritten()) {
    std::fprintf(stderr, "Warning: can't write the settings to %s; the folder is not remembered.\n",
                 profile.settings().fileName().toLocal8Bit().constData());
  }
  std::fflush(stdout);
  return status;
}

}  // namespace carteo
