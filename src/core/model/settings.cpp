#include "model/settings.h"

#include <string>

#include "base/fixed_text.h"

namespace carteo {

namespace {
constexpr const char* kColorKeys[kCustomColorCount] = {
    "color0", "color1", "color2", "color3", "color4", "color5", "color6", "color7",
    "color8", "color9", "colora", "colorb", "colorc", "colord", "colore", "colorf"};

template <std::size_t N>
void ReadText(Profile& p, const char* key, const char* def, FixedText<N>& member) {
  member = p.GetString(kSettingsSection, key, def);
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
  ReadText(profile_, "DefaultCall", "N0CALL", DefaultCall);
  ReadText(profile_, "DefaultAddr1", "Chris Q Sample", DefaultAddr1);
  ReadText(profile_, "DefaultAddr2", "123 E. Main St.", DefaultAddr2);
  ReadText(profile_, "DefaultAddr3", "Normal, IL 12345", DefaultAddr3);
  ReadText(profile_, "DefaultAddr4", "", DefaultAddr4);
  ReadText(profile_, "DefaultCard", "", DefaultCard);
  ReadText(profile_, "DirectoryADI", "", DirectoryADI);
  ReadText(profile_, "DirectoryEQF", "", DirectoryEQF);
  ReadText(profile_, "DirectoryTR", "", DirectoryTR);
  ReadText(profile_, "DirectoryYPLog", "", DirectoryYPLog);
  cacheFileName = kCacheFileName;
}

void Settings::SaveSettings() {
  for (int i = 0; i < kCustomColorCount; ++i) {
    profile_.WriteInt(kSettingsSection, kColorKeys[i],
                      static_cast<std::int32_t>(customColors[i].bgr()));
  }
  const std::pair<const char*, std::string_view> texts[] = {
      {"DefaultCall", DefaultCall.view()},   {"DefaultAddr1", DefaultAddr1.view()},
      {"DefaultAddr2", DefaultAddr2.view()}, {"DefaultAddr3", DefaultAddr3.view()},
      {"DefaultAddr4", DefaultAddr4.view()}, {"DefaultCard", DefaultCard.view()},
      {"DirectoryADI", DirectoryADI.view()}, {"DirectoryEQF", DirectoryEQF.view()},
      {"DirectoryTR", DirectoryTR.view()},   {"DirectoryYPLog", DirectoryYPLog.view()}};
  for (const auto& [key, value] : texts) profile_.WriteString(kSettingsSection, key, value);
  profile_.SaveBarState("Tools");
}

}  // namespace carteo
