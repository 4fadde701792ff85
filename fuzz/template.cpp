// Reads arbitrary bytes as a template file; what was read must write, read and write again to the
// same bytes, and must print: its values are taken as read, so the renderer meets every extreme.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/byte_stream.h"
#include "base/memory_profile.h"
#include "base/message_sink.h"
#include "formats/template_reader.h"
#include "formats/template_writer.h"
#include "model/card_template.h"
#include "render/page_composer.h"

namespace {

// Reads as a new document does: over the built-in card, whose captions a file only names when it
// changes them.
std::unique_ptr<carteo::CardTemplate> Read(std::string_view bytes) {
  static const carteo::CardTemplate builtIn = [] {
    carteo::MemoryProfile profile;
    const carteo::Settings settings(profile);
    carteo::CardTemplate card;
    carteo::SetBuiltInCard(card, settings);
    return card;
  }();
  auto card = std::make_unique<carteo::CardTemplate>(builtIn);
  carteo::MemoryReader in(bytes);
  if (carteo::ReadTemplateLines(in, *card).readError) std::abort();
  return card;
}

// Takes every drawing call; text is measured at a fixed width per character.
class NullSurface : public carteo::Surface {
 public:
  void FillRect(int, int, int, int, carteo::Colour) override {}
  void Line(int, int, int, int, const carteo::Pen&) override {}
  void RoundRect(int, int, int, int, int, int, const carteo::Pen&) override {}
  void SetFont(const carteo::FontSpec& font) override { height_ = carteo::CellHeight(font); }
  void SetTextColor(carteo::Colour) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view text) override {
    return carteo::SaturateToInt32(static_cast<std::int64_t>(text.size()) * height_ / 2);
  }
  void DrawDib(const carteo::Dib&, int, int, int, int) override {}

 private:
  int height_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto card = Read(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string first = carteo::WriteTemplateText(*card);
  if (carteo::WriteTemplateText(*Read(first)) != first) std::abort();

  // Printed with five QSOs, so pages hold full and partial sets of cards, and with runs of one
  // station for cards of several QSOs. The wallpaper is not looked up: file names in the input
  // must not reach the file system.
  auto qsos = std::make_unique<carteo::QsoList>();
  for (const char* call : {"W1AW", "w1aw", "W1AW", "DL1XYZ", "DL1XYZ"}) {
    qsos->Append({call, "15-Mar-02", "12:34", "14025.5 / CW", "100", "599"});
  }
  carteo::RecordingMessages messages;
  NullSurface surface;
  const int pages = carteo::OnPreparePrinting(*card, *qsos, messages);
  if (pages < 1) std::abort();
  for (int page = 1; page <= pages; ++page) {
    carteo::DrawPage(surface, *card, {}, *qsos, carteo::kDefaultQsoStyle, page);
  }
  return 0;
}
