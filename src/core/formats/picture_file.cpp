#include "formats/picture_file.h"

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "base/byte_stream.h"
#include "base/message_sink.h"
#include "base/read_only_file.h"

namespace carteo {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::string_view bytes, const unsigned char (&signature)[N]) {
  return bytes.size() >= N && std::memcmp(bytes.data(), signature, N) == 0;
}

const char* FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return "PNG";
    case PictureFormat::kJpeg:
      return "JPEG";
    case PictureFormat::kBmp:
    case PictureFormat::kUnknown:
      break;
  }
  return "bitmap";
}

PictureResult Failure(PictureError error, PictureFormat format, std::string_view detail = {}) {
  return PictureResult{error, PictureErrorMessage(error, format, detail)};
}

// Whether `width` x `height` pixels at `bitCount` fit a bitmap; the row size when they do.
std::int64_t FittingRowBytes(std::uint16_t bitCount, std::uint64_t width, std::uint64_t height) {
  constexpr auto kMaxSide = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return 0;
  const std::int64_t rowBytes = Dib::RowBytes(bitCount, static_cast<std::int32_t>(width));
  if (rowBytes > Dib::kMaxImageSize / static_cast<std::int64_t>(height)) return 0;
  return rowBytes;
}

// PNG through libpng's simplified reader, which keeps its error handling to itself: a damaged
// file comes back as false with the library's words.
PictureResult ReadPng(std::string_view bytes, Dib& dib) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  struct Release {
    png_image& image;
    ~Release() { png_image_free(&image); }
  } release{image};

  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return Failure(PictureError::kDamaged, PictureFormat::kPng, image.message);
  }
  // A PNG with any transparency (an alpha channel or a transparent colour) keeps it, so a logo
  // shows the card beneath it.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const std::uint16_t bitCount = alpha ? 32 : 24;
  const std::int64_t rowBytes = FittingRowBytes(bitCount, image.width, image.height);
  if (rowBytes == 0) return Failure(PictureError::kTooLarge, PictureFormat::kPng);
  image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes * image.height));
  // A negative stride has libpng store the bottom row first, as a bitmap holds its rows.
  if (!png_image_finish_read(&image, nullptr, bits.data(), -static_cast<png_int_32>(rowBytes),
                             nullptr)) {
    return Failure(PictureError::kDamaged, PictureFormat::kPng, image.message);
  }
  if (!dib.SetDecoded(static_cast<std::int32_t>(image.width),
                      static_cast<std::int32_t>(image.height), bitCount, std::move(bits))) {
    return Failure(PictureError::kTooLarge, PictureFormat::kPng);
  }
  return {};
}

// A progressive JPEG of this many scans is no photograph but a file made to keep the decoder
// busy; a real one has about ten.
constexpr int kMaxJpegScans = 100;

// Everything the JPEG decoder and its error jumps share. libjpeg reports a fatal error through a
// callback that must not return; it jumps back to the setjmp in DecodeJpeg, past the library's
// frames, so all of this is plain data that lives in the caller's frame.
struct JpegSession {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool created;
  bool tooLarge;
  const unsigned char* data;
  unsigned long size;
  std::vector<std::uint8_t>* bits;
  std::int64_t rowBytes;
};

JpegSession& SessionOf(j_common_ptr common) {
  return *static_cast<JpegSession*>(common->client_data);
}

[[noreturn]] void JpegFail(j_common_ptr common) {
  JpegSession& s = SessionOf(common);
  (*common->err->format_message)(common, s.message);
  std::longjmp(s.jump, 1);
}

// Warnings that leave the pixels whole; every other warning means damaged or missing data, which
// is refused rather than printed as a grey smear on a card.
bool HarmlessJpegWarning(int code) {
  switch (code) {
    case JWRN_ADOBE_XFORM:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_JFIF_MAJOR:
    case JWRN_TOO_MUCH_DATA:
    case JWRN_BOGUS_ICC:
      return true;
    default:
      return false;
  }
}

void JpegMessage(j_common_ptr common, int level) {
  // Levels 0 and up are trace messages.
  if (level >= 0 || HarmlessJpegWarning(common->err->msg_code)) return;
  JpegFail(common);
}

void JpegProgress(j_common_ptr common) {
  const auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number <= kMaxJpegScans) return;
  JpegSession& s = SessionOf(common);
  std::snprintf(s.message, sizeof s.message, "more than %d scans", kMaxJpegScans);
  std::longjmp(s.jump, 1);
}

// Bytes the decoder may need for a picture of this size beyond the bitmap: a multi-scan JPEG is
// held whole as coefficients, two bytes for every sample of every component.
std::int64_t JpegWorkBytes(const jpeg_decompress_struct& info) {
  if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info))) return 0;
  return 2 * static_cast<std::int64_t>(info.image_width) * info.image_height *
         std::max(info.num_components, 1);
}

// CMYK as Adobe writes it (inverted), or as plain ink amounts, to blue, green, red.
void CmykRowToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const int c = inverted ? cmyk[0] : 255 - cmyk[0];
    const int m = inverted ? cmyk[1] : 255 - cmyk[1];
    const int y = inverted ? cmyk[2] : 255 - cmyk[2];
    const int k = inverted ? cmyk[3] : 255 - cmyk[3];
    bgr[0] = static_cast<std::uint8_t>(y * k / 255);
    bgr[1] = static_cast<std::uint8_t>(m * k / 255);
    bgr[2] = static_cast<std::uint8_t>(c * k / 255);
  }
}

// Runs every libjpeg call. A fatal error jumps back to the setjmp here and returns false with the
// message in `s`; nothing of this frame is read after the jump.
bool DecodeJpeg(JpegSession* s) {
  if (setjmp(s->jump) != 0) return false;
  jpeg_create_decompress(&s->info);
  s->created = true;
  s->info.client_data = s;
  s->info.progress = &s->progress;
  jpeg_mem_src(&s->info, s->data, s->size);
  jpeg_read_header(&s->info, TRUE);

  const bool cmyk = s->info.jpeg_color_space == JCS_CMYK || s->info.jpeg_color_space == JCS_YCCK;
#ifdef JCS_EXTENSIONS
  s->info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
#else
  s->info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
#endif
  s->rowBytes = FittingRowBytes(24, s->info.image_width, s->info.image_height);
  if (s->rowBytes == 0 || JpegWorkBytes(s->info) > Dib::kMaxImageSize) {
    s->tooLarge = true;
    return false;
  }
  jpeg_start_decompress(&s->info);
  const JDIMENSION width = s->info.output_width;
  const JDIMENSION height = s->info.output_height;
  if (FittingRowBytes(24, width, height) != s->rowBytes) {
    s->tooLarge = true;
    return false;
  }
  s->bits->assign(static_cast<std::size_t>(s->rowBytes * height), 0);
  JSAMPARRAY inks = cmyk ? (*s->info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s->info),
                                                        JPOOL_IMAGE, width * 4, 1)
                         : nullptr;
  while (s->info.output_scanline < height) {
    // The bitmap holds its rows bottom first.
    std::uint8_t* row = s->bits->data() + (height - 1 - s->info.output_scanline) * s->rowBytes;
    JSAMPROW target = inks != nullptr ? inks[0] : row;
    if (jpeg_read_scanlines(&s->info, &target, 1) != 1) return false;
    if (inks != nullptr) {
      CmykRowToBgr(inks[0], row, width, s->info.saw_Adobe_marker != 0);
    } else {
#ifndef JCS_EXTENSIONS
      for (JDIMENSION x = 0; x < width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
#endif
    }
  }
  jpeg_finish_decompress(&s->info);
  return true;
}

PictureResult ReadJpeg(std::string_view bytes, Dib& dib) {
  std::vector<std::uint8_t> bits;
  JpegSession s;
  std::memset(&s, 0, sizeof s);
  s.info.err = jpeg_std_error(&s.errors);
  s.errors.error_exit = JpegFail;
  s.errors.emit_message = JpegMessage;
  s.progress.progress_monitor = JpegProgress;
  s.data = reinterpret_cast<const unsigned char*>(bytes.data());
  s.size = static_cast<unsigned long>(bytes.size());
  s.bits = &bits;
  struct Release {
    JpegSession& s;
    ~Release() {
      if (s.created) jpeg_destroy_decompress(&s.info);
    }
  } release{s};

  const bool decoded = DecodeJpeg(&s);
  if (s.tooLarge) return Failure(PictureError::kTooLarge, PictureFormat::kJpeg);
  if (!decoded) {
    return Failure(PictureError::kDamaged, PictureFormat::kJpeg,
                   s.message[0] != '\0' ? s.message : "no image data");
  }
  if (!dib.SetDecoded(static_cast<std::int32_t>(s.info.output_width),
                      static_cast<std::int32_t>(s.info.output_height), 24, std::move(bits))) {
    return Failure(PictureError::kTooLarge, PictureFormat::kJpeg);
  }
  return {};
}

}  // namespace

PictureFormat DetectPictureFormat(std::string_view bytes) {
  if (StartsWith(bytes, kPngSignature)) return PictureFormat::kPng;
  if (StartsWith(bytes, kJpegSignature)) return PictureFormat::kJpeg;
  if (bytes.starts_with("BM")) return PictureFormat::kBmp;
  return PictureFormat::kUnknown;
}

std::string PictureErrorMessage(PictureError error, PictureFormat format, std::string_view detail) {
  std::string text;
  switch (error) {
    case PictureError::kNone:
      break;
    case PictureError::kNotFound:
      text = "Picture file not found";
      break;
    case PictureError::kUnreadable:
      text = "Unable to read the picture file";
      break;
    case PictureError::kBitmap:
      // The bitmap reader's own message says it all.
      return std::string(detail);
    case PictureError::kDamaged:
      text = "Damaged or incomplete ";
      text.append(FormatName(format)).append(" picture");
      break;
    case PictureError::kTooLarge:
      text = "Picture too large";
      break;
  }
  if (!detail.empty()) text.append(": ").append(detail);
  return text;
}

PictureResult ReadPicture(std::string_view bytes, Dib& dib) {
  const PictureFormat format = DetectPictureFormat(bytes);
  if (format == PictureFormat::kPng || format == PictureFormat::kJpeg) {
    dib.ReleaseAll();
    if (static_cast<std::int64_t>(bytes.size()) > kMaxPictureFileSize) {
      return Failure(PictureError::kTooLarge, format);
    }
    return format == PictureFormat::kPng ? ReadPng(bytes, dib) : ReadJpeg(bytes, dib);
  }
  RecordingMessages said;
  MemoryReader in(bytes);
  if (dib.LoadBmp(in, said)) return {};
  return Failure(PictureError::kBitmap, format,
                 said.texts.empty() ? std::string_view("Invalid bitmap file")
                                    : std::string_view(said.texts.front()));
}

PictureResult ReadPictureFrom(ByteReader& in, Dib& dib) {
  // Read in steps, so a short file costs no more memory than it has. A bitmap is read no further
  // than its reader could reach; a PNG or JPEG beyond its limit is refused by ReadPicture.
  constexpr std::size_t kChunk = 1 << 20;
  constexpr auto kBitmapReach =
      static_cast<std::size_t>(Dib::kFileHeaderSize + Dib::kMaxHeaderSize + Dib::kMaxImageSize);
  std::string bytes;
  std::size_t limit = kChunk;
  while (bytes.size() < limit) {
    const std::size_t had = bytes.size();
    const std::size_t want = std::min(kChunk, limit - had);
    bytes.resize(had + want);
    const std::size_t got = in.Read(bytes.data() + had, want);
    bytes.resize(had + got);
    if (got < want) break;
    if (had == 0) {
      const PictureFormat format = DetectPictureFormat(bytes);
      limit = format == PictureFormat::kPng || format == PictureFormat::kJpeg
                  ? static_cast<std::size_t>(kMaxPictureFileSize) + 1
                  : kBitmapReach;
    }
  }
  if (in.Failed()) {
    dib.ReleaseAll();
    return Failure(PictureError::kUnreadable, DetectPictureFormat(bytes), std::strerror(EIO));
  }
  return ReadPicture(bytes, dib);
}

PictureResult ReadPictureFile(const std::string& path, Dib& dib) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) {
    dib.ReleaseAll();
    const int error = file.Error();
    if (error == ENOENT || error == ENOTDIR) {
      return Failure(PictureError::kNotFound, PictureFormat::kUnknown);
    }
    return Failure(PictureError::kUnreadable, PictureFormat::kUnknown, std::strerror(error));
  }
  FileReader reader(file.get());
  return ReadPictureFrom(reader, dib);
}

}  // namespace carteo
