/*
 * Shows the Import QSO Information dialog: a radio button per file format, a Dismiss button and a
 * count line. It also serves as the ImportPort through which RunImport asks for options, a file
 * and a reader, saves settings and reports its progress. Clicking a radio that has a format runs
 * Import, which resets the per-import state and hands this dialog to RunImport; the run then calls
 * back into the port methods. The chosen path is kept as a QString so that OpenFile can open a
 * file whose name Windows-1252 can't hold. Text coming in through the port is Windows-1252 and is
 * converted with FromCp1252.
 */
#include "import/import_qso_dialog.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/qfile_reader.h"
#include "app/text_codec.h"
#include "formats/count_line.h"
#include "formats/file_filter.h"
#include "import/import_options_dialog.h"

namespace carteo {

namespace {
// While an importer runs no events are handled, so the count line is painted straight away, but
// not more often than this: an ADIF import updates it after every record.
constexpr qint64 kRepaintIntervalMs = 40;

// Each FileFilter becomes its description followed by its patterns in parentheses: a description
// "Log files" with patterns *.adi and *.adif gives "Log files (*.adi *.adif)".
QStringList NameFilters(std::string_view list) {
  QStringList filters;
  for (const FileFilter& f : ParseFilterList(list)) {
    QStringList patterns;
    for (const std::string& p : f.patterns) patterns << FromCp1252(p);
    // The description already names its patterns; Qt reads them from a last pair of parentheses,
    // which the dialog then hides.
    filters << FromCp1252(f.description) + QStringLiteral(" (") + patterns.join(u' ') +
                   QStringLiteral(")");
  }
  return filters;
}
}  // namespace

// The placeholder count text is replaced by ShowCount at the end of the constructor.
ImportQsoDialog::ImportQsoDialog(QWidget* parent, AppState& app, MessageSink& messages)
    : QDialog(parent),
      app_(app),
      messages_(messages),
      countLine_(new QLabel(QStringLiteral("000 QSOs in file"), this)),
      dismiss_(new QPushButton(QStringLiteral("&Dismiss"), this)) {
  setWindowTitle(QStringLiteral("Import QSO Information"));
  dismiss_->setObjectName(QString::number(kDismissButton));
  dismiss_->setDefault(true);
  connect(dismiss_, &QPushButton::clicked, this, &QDialog::accept);
  countLine_->setObjectName(QString::number(kCountLine));
  countLine_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

  struct Choice {
    int id;
    const char* text;
    std::optional<ImportFormat> format;
  };
  // The entry without a format gets a radio button but no import; it is then disabled.
  const Choice choices[] = {
      {kAdifButton, "Import &ADIF file", ImportFormat::kAdif},
      {kYPLogLabelButton, "Import YPLog &label file", ImportFormat::kYPLogLabel},
      {kYPLogDelimitedButton, "Import YPLog d&elimited file", std::nullopt},
      {kTRLabelButton, "Import &TR QSL label file", ImportFormat::kTRLabel},
      {kLogEqfButton, "Import Log-E&QF version 9 log file", ImportFormat::kLogEqf},
  };
  auto* radios = new QVBoxLayout;
  for (const Choice& c : choices) {
    auto* radio = new QRadioButton(QString::fromLatin1(c.text), this);
    radio->setObjectName(QString::number(c.id));
    // radios_ is keyed by the control id, and radio(id) uses at(), which throws for an id not in
    // this table.
    radios_[c.id] = radio;
    radios->addWidget(radio);
    if (c.format) {
      connect(radio, &QRadioButton::clicked, this, [this, f = *c.format] { Import(f); });
    }
  }
  // The delimited YPLog format is not offered.
  radios_[kYPLogDelimitedButton]->setEnabled(false);

  auto* top = new QHBoxLayout;
  top->addLayout(radios, 1);
  auto* dismissColumn = new QVBoxLayout;
  dismissColumn->addWidget(dismiss_);
  dismissColumn->addStretch();
  top->addLayout(dismissColumn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(countLine_);

  // Shows the store's count before any import runs.
  ShowCount(*this, CountWording::kInFile, app_.qsos.Count());
}

void ImportQsoDialog::Import(ImportFormat format) {
  // Only the ADIF import has options; the other formats pass over printed QSOs.
  includePrinted_ = false;
  // Cleared so that SaveSettings after an import without options does not store the options of an
  // earlier ADIF import.
  chosenOptions_.reset();
  RunImport(format, app_.settings, app_.Store(), *this);
}

ImportOptions ImportQsoDialog::RunOptionsDialog(const ImportOptions& initial) {
  Profile& profile = app_.settings.profile();
  // The dialog starts from the options remembered in the profile, built over the defaults the
  // import passes in.
  ImportOptionsDialog dialog(this, RememberedImportOptions(profile, initial), app_.settings,
                             messages_);
  // The result of exec is ignored: after Cancel, options() still holds the values it started with,
  // save a QSL-sent choice clicked in the meantime, and those are used.
  dialog.exec();
  includePrinted_ = dialog.options().m_includePrinted;
  chosenOptions_ = dialog.options();
  return dialog.options();
}

bool ImportQsoDialog::IncludePrinted() const {
  return includePrinted_;
}

std::optional<ChosenFile> ImportQsoDialog::ChooseFile(const FileRequest& request) {
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only an existing file can be picked, as the file is opened for reading.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = NameFilters(request.filterList);
  dialog.setNameFilters(filters);
  // The first filter is preselected; an empty list leaves nothing to select.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
  dialog.setDefaultSuffix(FromCp1252(request.defaultExtension));
  if (!request.initialDirectory.empty()) {
    dialog.setDirectory(FromCp1252(request.initialDirectory));
  }
  // Cancel or an empty selection gives no file and leaves chosenPath_ as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  chosenPath_ = QDir::toNativeSeparators(dialog.selectedFiles().first());
  // The names passed back are Windows-1252 and may lose characters, so OpenFile opens chosenPath_
  // instead of its argument.
  return ChosenFile{ToCp1252(chosenPath_), ToCp1252(QFileInfo(chosenPath_).fileName())};
}

std::unique_ptr<ByteReader> ImportQsoDialog::OpenFile(const ChosenFile&) {
  auto reader = std::make_unique<QFileReader>(chosenPath_);
  // A file that can't be opened yields no reader.
  if (!reader->open()) return nullptr;
  return reader;
}

void ImportQsoDialog::SaveSettings() {
  // The options are kept with the folder, once the file has been taken for an import.
  if (chosenOptions_) RememberImportOptions(app_.settings.profile(), *chosenOptions_);
  // The settings are saved even when no options were chosen for this import.
  app_.settings.SaveSettings();
}

void ImportQsoDialog::SetText(std::string_view text) {
  countLine_->setText(FromCp1252(text));
  // The first call always repaints, since the timer is invalid until started. Later calls repaint
  // only after 40 ms: calls at 0, 10 and 45 ms repaint at 0 and 45, and the 10 ms text waits for a
  // repaint.
  if (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= kRepaintIntervalMs) {
    countLine_->repaint();
    sinceRepaint_.start();
  }
}

void ImportQsoDialog::AddLine(std::string_view text) {
  // Adds a line under the current text without forcing a repaint.
  countLine_->setText(countLine_->text() + u'\n' + FromCp1252(text));
}

void ImportQsoDialog::Show(std::string_view text) {
  messages_.Show(text);
}

void RunImportQsoDialog(QWidget* parent, AppState& app, MessageSink& messages) {
  ImportQsoDialog dialog(parent, app, messages);
  // Modal: returns once Dismiss or closing ends the dialog.
  dialog.exec();
}

}  // namespace carteo
