#pragma once
// The settings kept in the user's profile: the default card's call sign, address and template
// file, the folders the importers last read from, the report slot of transferred QSOs and the
// colour chooser's custom colours.

#include <cstdint>

#include "base/colour.h"
#include "base/fixed_text.h"
#include "base/profile.h"

namespace carteo {

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kCacheFileName = "CarteoSavedQSOCache.bin";
inline constexpr CustomColors kDefaultCustomColors = {
    0xFFFFFF, 0xE7E7E7, 0xE7E7FF, 0xE7FFE7, 0xFFE7E7, 0xE7FFFF, 0xFFE7FF, 0xFFFFE7,
    0xFFFFFF, 0xCFCFCF, 0xCFCFFF, 0xCFFFCF, 0xFFCFCF, 0xCFFFFF, 0xFFCFFF, 0xFFFFCF};

class Settings {
 public:
  explicit Settings(Profile& profile);

  // Reads every setting from the profile with its default and sets the cache file name.
  void ReadSettings();
  // Writes the persisted settings, every key every time, then the toolbar layout.
  void SaveSettings();

  Profile& profile() { return profile_; }

  FixedText<40> cacheFileName;
  FixedText<256> DirectoryEQF;
  FixedText<256> DirectoryADI;
  FixedText<256> DirectoryTR;
  FixedText<256> DirectoryYPLog;
  FixedText<256> DefaultCard;
  FixedText<120> DefaultAddr4;
  FixedText<120> DefaultAddr3 = "Normal, IL 12345";
  FixedText<120> DefaultAddr2 = "123 E. Main St.";
  FixedText<120> DefaultAddr1 = "Chris Q Sample";
  FixedText<24> DefaultCall = "N0CALL";
  std::int32_t IsOldLogWIn = 0;
  CustomColors customColors = {};

 private:
  Profile& profile_;
};

// The profile key of custom colour `i`: "color0" to "colorf".
const char* CustomColorKey(int i);

}  // namespace carteo
