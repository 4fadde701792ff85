#include "render/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <new>

namespace carteo {

namespace {

void Append(png_structp png, png_bytep data, std::size_t size) {
  auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
  try {
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void Flush(png_structp) {}

// Writes `rgb` (Format_RGB888) through `png` into `bytes`; false when libpng gave up. libpng
// reports errors by a long jump back here, so this function holds nothing that needs destroying.
bool WriteRgb(png_structp png, png_infop info, const QImage& rgb, QByteArray* bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
               static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(rgb.dotsPerMeterX()),
                 static_cast<png_uint_32>(rgb.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  for (int y = 0; y < rgb.height(); ++y) png_write_row(png, rgb.constScanLine(y));
  png_write_end(png, info);
  return true;
}

}  // namespace

QByteArray EncodeOpaquePng(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  QByteArray bytes;
  const bool written = info != nullptr && WriteRgb(png, info, rgb, &bytes);
  png_destroy_write_struct(&png, &info);
  return written ? bytes : QByteArray();
}

}  // namespace carteo
