#include "app/qsettings_profile.h"

#include "app/text_codec.h"

namespace carteo {

namespace {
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
  settings_.setValue(KeyPath(section, key), value);
}

void QSettingsProfile::WriteString(std::string_view section, std::string_view key,
                                   std::string_view value) {
  settings_.setValue(KeyPath(section, key), FromCp1252(value));
}

void QSettingsProfile::SaveBarState(std::string_view name) {
  if (barStateSaver_) barStateSaver_(settings_, FromCp1252(name));
  settings_.sync();
}

}  // namespace carteo
