#pragma once
// Changing a card's wallpaper bitmap.

#include <string_view>

#include "card/carteo_doc.h"

namespace carteo {

// Takes `path` as the wallpaper and reads it. The same path as before is not read again; "none"
// drops the wallpaper; a file that can't be opened silently becomes "none". A file that opens but
// holds no usable bitmap leaves the bitmap empty after its own message, so no wallpaper is drawn.
void SetWallpaper(CCarteoDoc& doc, std::string_view path);

}  // namespace carteo
