#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "app/batch_commands.h"
#include "app/carteo_app.h"
#include "app/qfile_reader.h"
#include "app/qsettings_profile.h"
#include "app/stderr_messages.h"
#include "app/text_codec.h"
#include "import/import_flow.h"
#include "qso/qso_cache.h"
#include "util/fixed_text.h"
#include "util/parse_number.h"

namespace carteo {

namespace {

constexpr const char* kUsage =
    "usage: carteo --import adif|yplog|tr|eqf FILE [--sent N|P|any] [--after YYYYMMDD] "
    "[--range FIRST-LAST]\n"
    "       (the options are those of the ADIF import)\n";

// The dialog side of a run without windows: the options and the file come from the command line,
// count lines go to standard output and messages to standard error.
class BatchImportPort : public ImportPort {
 public:
  BatchImportPort(CCarteoApp& app, const ImportOptions& options, const QString& path)
      : app_(app), options_(options), path_(QFileInfo(path).absoluteFilePath()) {}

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

  void SaveSettings() override { app_.SaveSettings(); }

  void SetText(std::string_view text) override {
    std::printf("%s\n", FromCp1252(text).toLocal8Bit().constData());
  }

  void Show(std::string_view text) override { messages_.Show(text); }

  const QString& path() const { return path_; }
  const QString& openError() const { return openError_; }

 private:
  CCarteoApp& app_;
  ImportOptions options_;
  QString path_;
  QString openError_;
  StderrMessages messages_;
};

std::optional<ImportFormat> FormatNamed(std::string_view name) {
  if (name == "adif") return ImportFormat::kAdif;
  if (name == "yplog") return ImportFormat::kYPLogLabel;
  if (name == "tr") return ImportFormat::kTRLabel;
  if (name == "eqf") return ImportFormat::kLogEqf;
  return std::nullopt;
}

// A run of decimal digits alone, as a number.
std::optional<std::int32_t> Digits(std::string_view s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const auto n = ParseLeadingInt(s);
  return n ? std::optional<std::int32_t>(n->value) : std::nullopt;
}

// --after YYYYMMDD: the date test on, from that day.
bool SetAfter(std::string_view arg, ImportOptions& options) {
  if (arg.size() != 8 || !Digits(arg)) return false;
  const std::int32_t year = *Digits(arg.substr(0, 4));
  const std::int32_t month = *Digits(arg.substr(4, 2));
  const std::int32_t day = *Digits(arg.substr(6, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  options.m_dateOn = 1;
  options.m_year = year;
  options.m_month = month;
  options.m_day = day;
  return true;
}

// --range FIRST-LAST: the range test on, numbers counted from 1.
bool SetRange(std::string_view arg, ImportOptions& options) {
  const std::size_t dash = arg.find('-');
  if (dash == std::string_view::npos) return false;
  const auto first = Digits(arg.substr(0, dash));
  const auto last = Digits(arg.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) return false;
  options.m_rangeOn = 1;
  options.m_rangeFrom = *first;
  options.m_rangeTo = *last;
  return true;
}

bool SetSent(std::string_view arg, ImportOptions& options) {
  if (arg == "N")
    options.ClickSent(kSentN);
  else if (arg == "P")
    options.ClickSent(kSentP);
  else if (arg == "any")
    options.ClickSent(kSentAny);
  else
    return false;
  return true;
}

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int RunImportCommand(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::optional<ImportFormat> format = FormatNamed(argv[1]);
  if (!format) return Usage();
  ImportOptions options = ImportOptions::AdifInitial();
  for (int i = 3; i < argc; i += 2) {
    if (*format != ImportFormat::kAdif || i + 1 >= argc) return Usage();
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    const bool ok = name == "--sent"    ? SetSent(value, options)
                    : name == "--after" ? SetAfter(value, options)
                    : name == "--range" ? SetRange(value, options)
                                        : false;
    if (!ok) return Usage();
  }

  QCoreApplication qapp(argc, argv);
  QSettingsProfile profile;
  auto app = std::make_unique<CCarteoApp>(profile);
  app->ReadSettings();
  const std::string cacheFile(TextOf(app->cacheFileName));
  LoadQSOCacheIfEmpty(app->qsos, cacheFile);

  BatchImportPort port(*app, options, QFile::decodeName(argv[2]));
  const ImportOutcome outcome = RunImport(*format, *app, port);
  int status = outcome == ImportOutcome::kFailed ? 1 : 0;
  // The windowed import ends silently here; a batch run must not report it as success.
  if (outcome == ImportOutcome::kNotOpened) {
    std::fprintf(stderr, "Can't open %s: %s\n", port.path().toLocal8Bit().constData(),
                 port.openError().toLocal8Bit().constData());
    status = 1;
  }
  std::fflush(stdout);

  std::string error;
  if (!SaveQSOCache(app->qsos, cacheFile, &error)) {
    std::fprintf(stderr, "Can't write %s: %s\n", cacheFile.c_str(), error.c_str());
    status = 1;
  }
  return status;
}

}  // namespace carteo
