#include "card/set_wallpaper.h"

#include <cstdio>
#include <string>

#include "util/byte_stream.h"
#include "util/fixed_text.h"

namespace carteo {

void SetWallpaper(CCarteoDoc& doc, std::string_view path) {
  if (path == TextOf(doc.m_wallpaperPath)) return;
  CopyText(doc.m_wallpaperPath, path);
  const std::string stored(TextOf(doc.m_wallpaperPath));
  if (stored == "none") {
    doc.m_wallpaperLoaded = false;
    return;
  }
  std::FILE* f = std::fopen(stored.c_str(), "rb");
  if (!f) {
    doc.m_wallpaperLoaded = false;
    CopyText(doc.m_wallpaperPath, "none");
    return;
  }
  FileReader in(f);
  doc.m_wallpaper.LoadBmp(in, doc.messages());
  std::fclose(f);
  doc.m_wallpaperLoaded = true;
}

}  // namespace carteo
