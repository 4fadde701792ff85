#pragma once
// The application object's state: the persisted settings, the QSO data font and colour, the cache
// file name and the QSO list. One per process; every part that needs it is handed it.

#include <cstdint>

#include "app/profile.h"
#include "qso/qso_list.h"

namespace carteo {

using COLORREF = std::uint32_t;  // 0x00BBGGRR, red in the lowest byte

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kCacheFileName = "CarteoSavedQSOCache.bin";
inline constexpr int kCustomColorCount = 16;
inline constexpr COLORREF kDefaultCustomColors[kCustomColorCount] = {
    0xFFFFFF, 0xE7E7E7, 0xE7E7FF, 0xE7FFE7, 0xFFE7E7, 0xE7FFFF, 0xFFE7FF, 0xFFFFE7,
    0xFFFFFF, 0xCFCFCF, 0xCFCFFF, 0xCFFFCF, 0xFFCFCF, 0xCFFFFF, 0xFFCFFF, 0xFFFFCF};

class CCarteoApp {
 public:
  explicit CCarteoApp(Profile& profile);

  // Reads every setting from the profile with its default and sets the cache file name.
  void ReadSettings();
  // Writes the persisted settings, every key every time, then the toolbar layout.
  void SaveSettings();
  // The QSO data font and colour as they are at every start.
  void ResetQsoDisplay();

  Profile& profile() { return profile_; }

  char cacheFileName[40] = {};
  char DirectoryEQF[256] = {};
  char DirectoryADI[256] = {};
  char DirectoryTR[256] = {};
  char DirectoryYPLog[256] = {};
  char DefaultCard[256] = {};
  std::int32_t qsoFontItalic = 0;
  std::int32_t qsoFontWeight = 400;
  std::int32_t qsoFontSize = 12;
  char qsoFontFace[120] = "Times New Roman";
  COLORREF qsoTextColor = 0;
  char DefaultAddr4[120] = {};
  char DefaultAddr3[120] = "Normal, IL 12345";
  char DefaultAddr2[120] = "123 E. Main St.";
  char DefaultAddr1[120] = "Chris Q Sample";
  char DefaultCall[24] = "N0CALL";
  std::int32_t IsOldLogWIn = 0;
  COLORREF customColors[kCustomColorCount] = {};
  QSOList qsos;

 private:
  Profile& profile_;
};

// The profile key of custom colour `i`: "color0" to "colorf".
const char* CustomColorKey(int i);

}  // namespace carteo
