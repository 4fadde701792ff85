#include "app/qsettings_profile.h"

#include <QFile>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"

#include "app/text_codec.h"

namespace carteo {

namespace {
// Far beyond what the program stores; a larger file is not taken back after a failed write.
constexpr std::size_t kMaxSettingsFile = 1 << 20;

QString KeyPath(std::string_view section, std::string_view key) {
  return FromCp1252(section) + QLatin1Char('/') + FromCp1252(key);
}
}  // namespace

// The INI format keeps the profile in a readable file in the user's configuration folder.
QSettingsProfile::QSettingsProfile()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvale"),
                QStringLiteral("Carteo")) {}

std::int32_t QSettingsProfile::GetInt(std::string_view section, std::string_view key,
                                      std::int32_t def) {
  const QVariant v = settings_.value(KeyPath(section, key));
  if (!v.isValid()) return def;
  bool ok = false;
  // Colours are stored as unsigned 32-bit numbers; both readings give the same bits.
  const qlonglong n = v.toLongLong(&ok);
  return ok ? static_cast<std::int32_t>(static_cast<std::uint32_t>(n)) : def;
}

std::string QSettingsProfile::GetString(std::string_view section, std::string_view key,
                                        std::string_view def) {
  const QVariant v = settings_.value(KeyPath(section, key));
  if (!v.isValid()) return std::string(def);
  return ToCp1252(v.toString());
}

void QSettingsProfile::WriteInt(std::string_view section, std::string_view key,
                                std::int32_t value) {
  Write(KeyPath(section, key), value, QString::number(value));
}

void QSettingsProfile::WriteString(std::string_view section, std::string_view key,
                                   std::string_view value) {
  const QString text = FromCp1252(value);
  Write(KeyPath(section, key), text, text);
}

void QSettingsProfile::Write(const QString& path, const QVariant& value, const QString& text) {
  // The file's values come back as texts; a value that is stored already is left alone.
  const QVariant stored = settings_.value(path);
  if (stored.isValid() && stored.typeId() != QMetaType::QStringList && stored.toString() == text) {
    return;
  }
  settings_.setValue(path, value);
  changed_ = true;
}

void QSettingsProfile::SaveBarState(std::string_view name) {
  if (barStateSaver_) {
    barStateSaver_(settings_, FromCp1252(name));
    changed_ = true;
  }
  // Nothing new, nothing written: the file holds every value already. After a failed write the
  // next save tries again.
  saveFailed_ = changed_ && !Sync();
  changed_ = saveFailed_;
}

bool QSettingsProfile::Sync() {
  const std::string path = QFile::encodeName(settings_.fileName()).toStdString();
  std::string previous;
  const bool hadFile = ReadWholeFile(path, previous, kMaxSettingsFile);
  settings_.sync();
  if (settings_.status() == QSettings::AccessError) return false;
  if (WrittenWhole()) return true;
  // The file that was there before is put back, so that a full disk costs the new values only.
  std::error_code ec;
  if (hadFile) {
    WriteFileAtomically(path, previous);
  } else {
    std::filesystem::remove(path, ec);
  }
  return false;
}

bool QSettingsProfile::WrittenWhole() const {
  // Qt puts the new file in place even when the disk filled up while its last bytes were written,
  // and reading it through QSettings would answer from memory; so the file itself is checked: its
  // writer gives every key one line "key=value", the last one ended too.
  const QStringList keys = settings_.allKeys();
  if (keys.isEmpty()) return true;
  QFile file(settings_.fileName());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (!bytes.endsWith('\n')) return false;
  qsizetype lines = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    if (line.contains('=')) ++lines;
  }
  return lines == keys.size();
}

}  // namespace carteo
