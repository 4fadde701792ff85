#pragma once
// The Card Options dialog: the card's background colour and wallpaper picture, and whether the
// card's file becomes the default startup card.

#include <cstdint>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "formats/card_document.h"

namespace carteo {

inline constexpr const char* kNoWallpaper = "none";

class CardOptionsForm {
 public:
  enum class Field { kColor, kColorButton, kWallpaper, kClear, kDefault, kCount };
  static constexpr int kWallpaperMaxChars = 239;

  // The wallpaper and colour from the card, the document's path for the default-startup box.
  void CopyFrom(const CardDocument& doc);

  void DoDataExchange(DataExchange<Field>& dx);
  // "Set Background Color".
  void OnBackgroundColor(ControlPort<Field>& controls, ColorChooser& chooser,
                         CustomColors& customColors);
  // The wallpaper button: the chosen file, or "none" when the chooser was cancelled.
  void OnWallpaper(ControlPort<Field>& controls, FileChooser& chooser);
  // "Clear".
  void OnClear(ControlPort<Field>& controls);

  std::string m_wallpaper;  // the wallpaper button's caption
  Colour m_cardColor = Colour{0};
  std::int32_t m_makeDefault = 0;
  bool m_defaultEnabled = false;
  std::string m_pathName;
};

// Whether a document's path can become the default startup card: it must name a file and fit the
// setting whole, since a cut path would name some other file.
bool CanBeDefaultCard(const std::string& pathName);

}  // namespace carteo
