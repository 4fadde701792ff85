// Reads arbitrary bytes as a picture file (BMP, PNG or JPEG by their first bytes), from memory and
// through a stream, and rebuilds the bitmap file that drawing hands to the platform's decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/byte_stream.h"
#include "formats/picture_file.h"
#include "model/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  carteo::Dib dib;
  const carteo::PictureResult read = carteo::ReadPicture(bytes, dib);
  // A refusal always says why; a picture read always has pixels.
  if (read.ok() != dib.HasPixels() || (!read.ok() && read.message.empty())) std::abort();
  if (read.ok()) (void)dib.FileBytes();
  carteo::MemoryReader in(bytes);
  carteo::Dib streamed;
  if (carteo::ReadPictureFrom(in, streamed).ok() != read.ok()) std::abort();
  return 0;
}
