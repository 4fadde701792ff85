// Reads arbitrary bytes as a template file; what was read must write, read and write again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "card/card_template.h"
#include "card/template_reader.h"
#include "card/template_writer.h"
#include "util/byte_stream.h"

namespace {
std::unique_ptr<carteo::CardTemplate> Read(std::string_view bytes) {
  auto card = std::make_unique<carteo::CardTemplate>();
  carteo::MemoryReader in(bytes);
  if (carteo::ReadTemplateLines(in, *card).readError) std::abort();
  return card;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first =
      carteo::WriteTemplateText(*Read(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (carteo::WriteTemplateText(*Read(first)) != first) std::abort();
  return 0;
}
