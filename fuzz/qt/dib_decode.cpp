// Loads arbitrary bytes as a BMP file and, when the bitmap loader accepts them, has the program's
// decoder (Qt's BMP reader, through the paint cache) turn them into pixels.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/message_sink.h"
#include "dib/dib.h"
#include "render/paint_cache.h"

namespace {
class NoMessages : public carteo::MessageSink {
 public:
  void Show(std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NoMessages messages;
  carteo::MemoryReader in(std::string_view(reinterpret_cast<const char*>(data), size));
  carteo::CDib dib;
  if (!dib.LoadBmp(in, messages)) return 0;
  carteo::PaintCache cache;
  const QImage& image = cache.Image(dib);
  // Whatever Qt decodes has the width the header gives; the drawing scales it by that.
  if (!image.isNull() && image.width() != dib.GetSize().first) std::abort();
  return 0;
}
