#include "render/text_layout.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/saturate.h"

namespace carteo {

namespace {

// The x at which a line of `lineWidth` units starts when centred in the box.
int CentredLeft(const TextBox& box, int lineWidth) {
  const std::int64_t room = static_cast<std::int64_t>(box.right) - box.left;
  return SaturateToInt32(box.left + (room - lineWidth) / 2);
}

// Appends the lines of one paragraph (text without line ends) wrapped at `width`.
void WrapParagraph(Surface& surface, std::string_view para, int width,
                   std::vector<std::string_view>& lines) {
  std::size_t start = 0;
  do {
    // The line takes its first word whatever its width, then every next word that still fits.
    std::size_t end = para.find(' ', para.find_first_not_of(' ', start));
    if (end == std::string_view::npos) end = para.size();
    while (end < para.size()) {
      const std::size_t word = para.find_first_not_of(' ', end);
      if (word == std::string_view::npos) break;
      std::size_t wordEnd = para.find(' ', word);
      if (wordEnd == std::string_view::npos) wordEnd = para.size();
      if (surface.TextWidth(para.substr(start, wordEnd - start)) > width) break;
      end = wordEnd;
    }
    lines.push_back(para.substr(start, end - start));
    start = para.find_first_not_of(' ', end);
  } while (start != std::string_view::npos);
}

}  // namespace

void DrawFittedText(Surface& surface, const FontSpec& font, std::string_view text,
                    const TextBox& box, int smallestPercent) {
  const std::int64_t room = static_cast<std::int64_t>(box.right) - box.left;
  const int width = surface.TextWidth(text);
  if (width <= room || room <= 0) {
    DrawTextInBox(surface, font, text, box, TextFormat::kSingleLine);
    return;
  }
  FontSpec smaller = font;
  const std::int64_t height = CellHeight(font);
  smaller.height =
      SaturateToInt32(std::max(height * room / width, (height * smallestPercent + 99) / 100));
  surface.SetFont(smaller);
  std::string shown(text);
  if (surface.TextWidth(shown) > room) {
    // Characters come off the end, a whole UTF-8 character at a time, until the rest and the
    // ellipsis fit.
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    std::string_view kept = text;
    do {
      std::size_t n = kept.size();
      while (n > 0 && (static_cast<unsigned char>(kept[n - 1]) & 0xC0) == 0x80) --n;
      kept = kept.substr(0, n > 0 ? n - 1 : 0);
      shown = kept;
      shown += kEllipsis;
    } while (!kept.empty() && surface.TextWidth(shown) > room);
  }
  DrawTextInBox(surface, smaller, shown, box, TextFormat::kSingleLine);
  surface.SetFont(font);
}

std::vector<std::string_view> WrapText(Surface& surface, std::string_view text, int width) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (true) {
    const std::size_t brk = text.find_first_of("\r\n", pos);
    const std::string_view para =
        text.substr(pos, brk == std::string_view::npos ? std::string_view::npos : brk - pos);
    if (para.find_first_not_of(' ') == std::string_view::npos) {
      lines.push_back(para.substr(0, 0));
    } else {
      WrapParagraph(surface, para, width, lines);
    }
    if (brk == std::string_view::npos) break;
    // CR LF is one line end; a lone CR or LF is one too.
    pos = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

void DrawTextInBox(Surface& surface, const FontSpec& font, std::string_view text,
                   const TextBox& box, TextFormat format) {
  const int h = CellHeight(font);
  if (format == TextFormat::kSingleLine) {
    const std::int64_t room = static_cast<std::int64_t>(box.top) - box.bottom;
    surface.TextOut(CentredLeft(box, surface.TextWidth(text)),
                    SaturateToInt32(box.top - (room - h) / 2), text);
    return;
  }
  const std::int64_t width = static_cast<std::int64_t>(box.right) - box.left;
  std::int64_t top = box.top;
  for (std::string_view line : WrapText(surface, text, SaturateToInt32(width))) {
    if (!line.empty())
      surface.TextOut(CentredLeft(box, surface.TextWidth(line)), SaturateToInt32(top), line);
    top -= h;
  }
}

}  // namespace carteo
