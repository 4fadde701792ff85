#pragma once
// The common choosers the property dialogs open: font, colour and picture file. The program shows
// the platform's dialogs; tests answer with fixed choices.

#include <cstdint>
#include <optional>
#include <string>

#include "base/colour.h"

namespace carteo {

// What the font chooser starts from. A height is in hundredths of an inch, as the card's fonts
// are; 0 leaves the size to the chooser.
struct FontRequest {
  std::int32_t height = 0;
  std::string face;
  std::int32_t weight = 0;
  std::int32_t italic = 0;
  Colour color = Colour{0};
};

struct FontChoice {
  std::string face;
  std::int32_t height = 0;
  bool bold = false;
  bool italic = false;
  Colour color = Colour{0};
  // The face the chooser showed for the request's face when it opened (the installed font the
  // platform matched to it); empty when the chooser does not say.
  std::string shownFace;
};

class FontChooser {
 public:
  virtual ~FontChooser() = default;
  // Nothing when the user cancelled.
  virtual std::optional<FontChoice> Choose(const FontRequest& request) = 0;
};

class ColorChooser {
 public:
  virtual ~ColorChooser() = default;
  // Offers `customColors` as the custom colours and may change them, whatever the outcome.
  // Nothing when the user cancelled.
  virtual std::optional<Colour> Choose(Colour initial, CustomColors& customColors) = 0;
};

// The file types offered when a picture (the wallpaper, a logo, a photo) is chosen, the first one
// selected; each names its patterns in parentheses.
inline constexpr const char* kPictureFilters[] = {"Pictures (*.bmp *.dib *.png *.jpg *.jpeg)",
                                                  "Windows Bitmap Files (*.bmp)",
                                                  "Device Independent Bitmap Files (*.dib)",
                                                  "PNG Files (*.png)",
                                                  "JPEG Files (*.jpg *.jpeg)",
                                                  "All Files (*.*)"};
inline constexpr const char* kPictureDefaultExtension = "bmp";

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The full path of an existing file of the types above, or nothing when the user cancelled.
  virtual std::optional<std::string> ChoosePicture() = 0;
};

}  // namespace carteo
