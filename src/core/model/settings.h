#pragma once
// The settings kept in the user's profile: the default card's call sign, address and template
// file, the folders the importers last read from, the country file, the report slot of transferred
// QSOs and the colour chooser's custom colours.

#include <cstdint>

#include "base/colour.h"
#include "base/fixed_text.h"
#include "base/profile.h"

namespace carteo {

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kCacheFileName = "CarteoSavedQSOCache.bin";
// Where Debian's hamradio-files package puts the country file.
inline constexpr char kDefaultCountryFile[] = "/usr/share/hamradio-files/cty.dat";
inline constexpr CustomColors kDefaultCustomColors = {
    Colour{0xFFFFFF}, Colour{0xE7E7E7}, Colour{0xE7E7FF}, Colour{0xE7FFE7},
    Colour{0xFFE7E7}, Colour{0xE7FFFF}, Colour{0xFFE7FF}, Colour{0xFFFFE7},
    Colour{0xFFFFFF}, Colour{0xCFCFCF}, Colour{0xCFCFFF}, Colour{0xCFFFCF},
    Colour{0xFFCFCF}, Colour{0xCFFFFF}, Colour{0xFFCFFF}, Colour{0xFFFFCF}};

class Settings {
 public:
  explicit Settings(Profile& profile);

  // Reads every setting from the profile with its default and sets the cache file name.
  void ReadSettings();
  // Writes the persisted settings, every key every time, then the toolbar layout.
  void SaveSettings();

  // The profile is a port the settings are read from, not a part of them.
  Profile& profile() const { return profile_; }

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
  FixedText<256> CountryFile = kDefaultCountryFile;
  std::int32_t IsOldLogWIn = 0;
  CustomColors customColors = {};

 private:
  Profile& profile_;
};

// The profile key of custom colour `i`: "color0" to "colorf".
const char* CustomColorKey(int i);

}  // namespace carteo
