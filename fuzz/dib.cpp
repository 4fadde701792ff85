// Loads arbitrary bytes as a BMP file, writes back what was accepted and rebuilds the decoder's
// file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/message_sink.h"
#include "model/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  carteo::RecordingMessages messages;
  carteo::MemoryReader in(std::string_view(reinterpret_cast<const char*>(data), size));
  carteo::Dib dib;
  if (dib.LoadBmp(in, messages)) {
    carteo::StringWriter out;
    dib.SaveBmp(out, messages);
    (void)dib.FileBytes();
  }
  (void)dib.GetSize();
  return 0;
}
