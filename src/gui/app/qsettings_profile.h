#pragma once
// The per-user profile in QSettings: organisation "Quorvale", application "Carteo". Texts of the
// profile are 8-bit Windows-1252 in the core and Unicode in QSettings.

#include <QSettings>
#include <functional>

#include "base/profile.h"

namespace carteo {

class QSettingsProfile : public Profile {
 public:
  QSettingsProfile();
  std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) override;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view def) override;
  void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void SaveBarState(std::string_view name) override;

  // The main window hands over how it stores its toolbar layout under a name.
  void setBarStateSaver(std::function<void(QSettings&, const QString&)> saver) {
    barStateSaver_ = std::move(saver);
  }
  QSettings& settings() { return settings_; }
  // Whether the last SaveBarState, which ends every SaveSettings, could not write the settings
  // file (a full disk, a read-only file or folder); the file then holds what it held before.
  bool saveFailed() const { return saveFailed_; }

 private:
  // Sets the value unless the profile holds it already (`text` is how the file writes it).
  void Write(const QString& path, const QVariant& value, const QString& text);
  // Writes what is pending to the settings file; false when it could not be written whole.
  bool Sync();
  bool WrittenWhole() const;

  QSettings settings_;
  bool saveFailed_ = false;
  bool changed_ = false;  // a value was set since the file was last written
  std::function<void(QSettings&, const QString&)> barStateSaver_;
};

}  // namespace carteo
