#include "model/settings.h"

#include <string>

#include "base/fixed_text.h"

namespace carteo {

namespace {
constexpr const char* kColorKeys[kCustomColorCount] = {
    "color0", "color1", "color2", "color3", "color4", "color5", "color6", "color7",
    "color8", "color9", "colora", "colorb", "colorc", "colord", "colore", "colorf"};

// Every text setting once, with its key and its default, in the order they are saved: reading and
// saving walk the same list, so a key is spelt in one place.
template <typename Visit>
void ForEachText(Settings& s, Visit visit) {
  visit("DefaultCall", "N0CALL", s.DefaultCall);
  visit("DefaultAddr1", "Chris Q Sample", s.DefaultAddr1);
  visit("DefaultAddr2", "123 E. Main St.", s.DefaultAddr2);
  visit("DefaultAddr3", "Normal, IL 12345", s.DefaultAddr3);
  visit("DefaultAddr4", "", s.DefaultAddr4);
  visit("DefaultCard", "", s.DefaultCard);
  visit("DirectoryADI", "", s.DirectoryADI);
  visit("DirectoryEQF", "", s.DirectoryEQF);
  visit("DirectoryTR", "", s.DirectoryTR);
  visit("DirectoryYPLog", "", s.DirectoryYPLog);
  visit("Country File", kDefaultCountryFile, s.CountryFile);
}
}  // namespace

const char* CustomColorKey(int i) {
  return kColorKeys[i];
}

Settings::Settings(Profile& profile) : profile_(profile) {
  for (int i = 0; i < kCustomColorCount; ++i) customColors[i] = kDefaultCustomColors[i];
  cacheFileName = kCacheFileName;
}

void Settings::ReadSettings() {
  for (int i = 0; i < kCustomColorCount; ++i) {
    customColors[i] = Colour(static_cast<std::uint32_t>(
        profile_.GetInt(kSettingsSection, kColorKeys[i],
                        static_cast<std::int32_t>(kDefaultCustomColors[i].bgr()))));
  }
  IsOldLogWIn = profile_.GetInt(kSettingsSection, "IsOldLogWIn", 0);
  ForEachText(*this, [this](const char* key, const char* def, auto& member) {
    member = profile_.GetString(kSettingsSection, key, def);
  });
  cacheFileName = kCacheFileName;
}

void Settings::SaveSettings() {
  for (int i = 0; i < kCustomColorCount; ++i) {
    profile_.WriteInt(kSettingsSection, kColorKeys[i],
                      static_cast<std::int32_t>(customColors[i].bgr()));
  }
  ForEachText(*this, [this](const char* key, const char*, const auto& member) {
    profile_.WriteString(kSettingsSection, key, member.view());
  });
  profile_.SaveBarState("Tools");
}

}  // namespace carteo
