// Loads arbitrary bytes as a BMP file and, when the bitmap loader accepts them, has the program's
// decoder (Qt's BMP reader, through the paint cache) turn them into pixels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/message_sink.h"
#include "model/dib.h"
#include "render/paint_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  carteo::RecordingMessages messages;
  carteo::MemoryReader in(std::string_view(reinterpret_cast<const char*>(data), size));
  carteo::Dib dib;
  if (!dib.LoadBmp(in, messages)) return 0;
  carteo::PaintCache cache;
  // The drawing scales whatever Qt decodes onto the card, so only a crash or a sanitizer report
  // is a fault here; Qt may read an unusual header's size differently from the info header.
  (void)cache.Image(dib);
  return 0;
}
