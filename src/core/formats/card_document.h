#pragma once
// One open card template: the card design, its wallpaper and picture bitmaps, the modified flag
// and the path it was opened from or saved to.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_stream.h"
#include "base/message_sink.h"
#include "formats/picture_file.h"
#include "model/card_template.h"
#include "model/dib.h"
#include "model/settings.h"

namespace carteo {

class CountryFile;

class CardDocument {
 public:
  CardDocument(Settings& settings, MessageSink& messages)
      : settings_(settings), messages_(messages) {}
  CardDocument(const CardDocument&) = delete;
  CardDocument& operator=(const CardDocument&) = delete;

  // Builds the default card: the built-in card with the default template file read over it. Clears
  // the path and the modified flag. A default template file that can't be used is reported,
  // emptied in the settings and the settings saved; the document is made all the same.
  bool OnNewDocument();
  // Reads a template file: the default card first, then the file's lines, then the wallpaper and
  // the pictures.
  // `sourcePath` is the file being read, so the default template file is not applied over itself.
  // False when the data could not be read to its end; what was read before stays applied.
  bool ReadTemplate(ByteReader& in, std::string_view sourcePath = {});
  // The template file's bytes for this card.
  std::string WriteTemplate() const;

  // File Open: false with the reason when the file can't be read.
  bool OpenDocument(const std::string& path, std::string* error = nullptr);
  // File Save and Save As: writes the whole file or nothing; the modified flag and the path change
  // only when the write succeeded.
  bool SaveDocument(const std::string& path, std::string* error = nullptr);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  const std::string& GetPathName() const { return pathName_; }
  void SetPathName(const std::string& path) { pathName_ = path; }

  // Takes `path` as the wallpaper and reads it (BMP, PNG or JPEG). The same path as before is not
  // read again; "none" drops the wallpaper. A file that can't be read as a picture (missing,
  // unreadable, no picture) leaves the wallpaper as it was, its path and its bitmap: false, with
  // the user's message in `error`.
  bool SetWallpaper(std::string_view path, std::string* error = nullptr);

  // The bitmap of picture slot `slot` as read from its file; null when the slot is unused, its
  // file can't be read, or its path changed without the file being read (see LoadPictures).
  const Dib* LoadedPicture(int slot) const;
  // Places picture `slot` and reads its file unless the slot's bitmap already came from that
  // file; an empty path leaves the slot unused. A file that can't be read leaves the slot without
  // a bitmap, which MissingPictureFiles then names.
  void SetPicture(int slot, const PictureElement& picture);
  // Reads the file of every used slot whose bitmap did not come from it, as SetPicture does; for
  // a card whose pictures were changed as a whole (a template read, an undo).
  void LoadPictures();
  // The paths of the used slots that have no bitmap, in slot order.
  std::vector<std::string> MissingPictureFiles() const;
  // Why used slot `slot` has no bitmap, in the user's words ("Picture file not found"); empty when
  // it has one or is unused.
  std::string PictureProblem(int slot) const;
  // What the status bar says of those slots, one "Picture file not found: PATH" (or why else the
  // file can't be shown) after the other; empty when every picture shows.
  std::string MissingPicturesNote() const;

  Settings& settings() const { return settings_; }
  MessageSink& messages() const { return messages_; }

  // The bitmap drawn on the cards: none unless a wallpaper is loaded.
  const Dib* LoadedWallpaper() const { return m_wallpaperLoaded ? &m_wallpaper : nullptr; }

  CardTemplate card;
  // The country file that fills the card's country fields; none when null. The application owns it.
  const CountryFile* countries = nullptr;
  Dib m_wallpaper;
  bool m_wallpaperLoaded = false;

 private:
  void BuildDefaultCard(std::string_view readingPath);
  void ApplyDefaultTemplate(std::string_view readingPath);
  // Shows `message`, empties the default template file setting and saves the settings.
  void ForgetDefaultCard(const char* message);
  // Opens the wallpaper file and hands it to the bitmap; a file that can't be opened means no
  // wallpaper.
  void LoadWallpaper();
  void LoadPicture(int slot);

  Settings& settings_;
  MessageSink& messages_;
  bool modified_ = false;
  std::string pathName_;
  // Set while the default template file is being read for this document, so the inner default
  // card is built without it (the file is never applied over itself).
  bool readingDefault_ = false;

  // What was read for each picture slot: the file, and how the read went.
  struct PictureRead {
    std::string path;  // empty: nothing was read
    PictureResult result;
  };
  std::array<PictureRead, kPictureSlots> pictureReads_;
  // Each slot keeps one bitmap object for the document's life, so a view's decoded image, kept per
  // bitmap object, follows it through its generation.
  Dib pictures_[kPictureSlots];
};

}  // namespace carteo
