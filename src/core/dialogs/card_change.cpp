#include "dialogs/card_change.h"

#include <string>

namespace carteo {

void CardChange::Restore(CardDocument& doc, const CardTemplate& card) {
  // The path goes through SetWallpaper, which loads the bitmap that belongs to it.
  const std::string wallpaper(card.m_wallpaperPath.view());
  const auto shown = doc.card.m_wallpaperPath;
  doc.card = card;
  doc.card.m_wallpaperPath = shown;
  // A wallpaper file that can no longer be read leaves the one shown.
  doc.SetWallpaper(wallpaper);
  // The pictures' bitmaps follow their paths as well.
  doc.LoadPictures();
}

}  // namespace carteo
