#pragma once
// Reads a picture file into a bitmap: BMP as the wallpaper has always been read, PNG and JPEG
// decoded into an uncompressed bitmap. The format is told by the file's first bytes, never by its
// name, since a renamed file is as common as a wrong extension.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_stream.h"
#include "model/dib.h"

namespace carteo {

enum class PictureFormat { kBmp, kPng, kJpeg, kUnknown };

enum class PictureError {
  kNone,
  kNotFound,    // no file at the path
  kUnreadable,  // the file can't be opened or read: a folder, no permission, a failing disk
  kBitmap,      // the bitmap reader refused the file (any that is neither PNG nor JPEG)
  kDamaged,     // PNG or JPEG data that is corrupt or ends early
  kTooLarge,    // more pixels, or more bytes, than a bitmap may hold
};

struct PictureResult {
  PictureError error = PictureError::kNone;
  // What the user is told; empty when the picture was read.
  std::string message;
  bool ok() const { return error == PictureError::kNone; }
};

// Data beyond this many bytes is no PNG or JPEG we read: it could not decode to a bitmap we hold.
inline constexpr std::int64_t kMaxPictureFileSize = Dib::kMaxImageSize;

// The format whose signature `bytes` begin with.
PictureFormat DetectPictureFormat(std::string_view bytes);

// The user's message for `error`; `detail` (the decoder's own words, or the bitmap reader's
// message for kBitmap) is added where it helps.
std::string PictureErrorMessage(PictureError error, PictureFormat format,
                                std::string_view detail = {});

// Decodes the whole file `bytes` into `dib`, which holds no pixels unless it succeeds. A PNG or
// JPEG becomes a 24-bit bitmap, or a 32-bit one with alpha for a PNG with transparency. Anything
// else goes to Dib::LoadBmp unchanged, so a file that is no picture is refused in the bitmap
// reader's words, as a wallpaper always was.
PictureResult ReadPicture(std::string_view bytes, Dib& dib);

// Reads a picture file from `in` to its end and decodes it as above. A BMP is read no further
// than a bitmap can reach; a PNG or JPEG longer than kMaxPictureFileSize is refused once that
// much has been read. A read error is kUnreadable.
PictureResult ReadPictureFrom(ByteReader& in, Dib& dib);

// Opens the file at `path` and reads it as above; a file that can't be opened is kNotFound or
// kUnreadable.
PictureResult ReadPictureFile(const std::string& path, Dib& dib);

}  // namespace carteo
