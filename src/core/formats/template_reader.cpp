#include "formats/template_reader.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/fixed_text.h"
#include "base/parse_number.h"
#include "base/text_encoding.h"
#include "formats/template_rows.h"

namespace carteo {

// A path of either kind, at its field's full width, fits a line as the reader takes it.
static_assert(TemplateLineReader::kMaxLineLength >=
                  std::string_view("Picture 1=").size() +
                      decltype(CardTemplate::m_wallpaperPath)::kMaxChars &&
              sizeof(CardTemplate::m_wallpaperPath) == sizeof(PictureElement::path));

int TemplateLineReader::Take() {
  if (pos_ == size_) {
    if (failed_) return -1;
    size_ = in_.Read(buffer_, sizeof buffer_);
    pos_ = 0;
    if (size_ == 0) {
      failed_ = in_.Failed();
      return -1;
    }
  }
  return static_cast<unsigned char>(buffer_[pos_++]);
}

TemplateLineReader::Result TemplateLineReader::Next(std::string& line) {
  line.clear();
  while (line.size() < kMaxLineLength) {
    const int c = Take();
    if (c < 0) {
      if (failed_) return Result::kReadError;
      return line.empty() ? Result::kEnd : Result::kLine;
    }
    if (c == '\n') return Result::kLine;
    if (c == '\r') {
      Take();
      return failed_ ? Result::kReadError : Result::kLine;
    }
    line.push_back(static_cast<char>(c));
  }
  return Result::kLine;
}

namespace {
// How the texts of the lines being read reach the card.
enum class TextBytes { kAsTheyAre, kFromWindows1252 };

template <typename Field>
void ParseValue(std::string_view value, const TemplateRow& row, Field& field, TextBytes texts) {
  if constexpr (std::is_same_v<Field, std::int32_t>) {
    if (auto n = ParseLeadingInt(value)) field = std::clamp(n->value, row.low, row.high);
  } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
    if (auto n = ParseLeadingInt(value)) field = static_cast<std::uint8_t>(n->value & 0xFF);
  } else if constexpr (std::is_same_v<Field, CardPos>) {
    // Only the numbers that are there change: "40" moves x and keeps y.
    const auto x = ParseLeadingInt(value);
    if (!x) return;
    field.x = x->value;
    if (auto y = ParseLeadingInt(value.substr(x->end))) field.y = y->value;
  } else if constexpr (std::is_same_v<Field, Colour>) {
    if (row.decimalColour) {
      if (auto n = ParseLeadingInt(value)) field = Colour(static_cast<std::uint32_t>(n->value));
    } else if (value.starts_with("0x")) {
      if (auto n = ParseLeadingHex(value.substr(2)))
        field = Colour(static_cast<std::uint32_t>(n->value));
    }
  } else if constexpr (std::is_same_v<Field, TextEncoding>) {
    // Set by the lines before any is applied (see ReadTemplateLines).
  } else {
    std::string text = row.when == WrittenWhen::kCaptionDiffers
                           // A caption's line breaks are kept as "\n": the file holds one value
                           // a line.
                           ? CaptionFromEscapes(value)
                           : std::string(value);
    if (texts == TextBytes::kFromWindows1252 && !row.path) text = Utf8FromWindows1252(text);
    field = CutUtf8(text, field.kMaxChars);
  }
}

// Stores the value of `line` into the field whose key (with its "=") begins the line; returns
// the row's key, or an empty view when the line matches no key.
std::string_view ApplyLine(CardTemplate& card, std::string_view line, TextBytes texts) {
  std::string_view matched;
  ForEachTemplateRow(card, [&](const TemplateRow& row, auto& field) {
    if (line.size() <= row.key.size() || !line.starts_with(row.key) ||
        line[row.key.size()] != '=') {
      return;
    }
    ParseValue(line.substr(row.key.size() + 1), row, field, texts);
    matched = line.substr(0, row.key.size());
  });
  return matched;
}
}  // namespace

TemplateReadResult ReadTemplateLines(ByteReader& in, CardTemplate& card) {
  TemplateReadResult result;
  TemplateLineReader lines(in);
  // The encoding of the texts may be named on any line, so every line is read before one is
  // applied.
  std::vector<std::string> read;
  bool utf8 = false;
  std::string line;
  for (;;) {
    const auto r = lines.Next(line);
    if (r == TemplateLineReader::Result::kReadError) {
      result.readError = true;
      break;
    }
    if (r == TemplateLineReader::Result::kEnd) break;
    // The lines are C strings to the fields they land in: a NUL ends the text.
    line.resize(std::string_view(line).find('\0') == std::string_view::npos
                    ? line.size()
                    : std::string_view(line).find('\0'));
    if (std::string_view(line).starts_with(kTemplateEndLine)) break;
    constexpr std::string_view kEncodingKey = "Text Encoding=";
    if (std::string_view(line).starts_with(kEncodingKey)) {
      utf8 = std::string_view(line).substr(kEncodingKey.size()) == kUtf8EncodingName;
    }
    read.push_back(std::move(line));
  }
  // A file in Windows-1252 over a card that holds UTF-8 (a default template in another alphabet)
  // has its texts converted as they are applied; a UTF-8 file makes the whole card UTF-8.
  if (utf8) SetCardTextEncoding(card, TextEncoding::kUtf8);
  const TextBytes texts = card.m_textEncoding == TextEncoding::kUtf8 && !utf8
                              ? TextBytes::kFromWindows1252
                              : TextBytes::kAsTheyAre;
  for (const std::string& text : read) {
    if (ApplyLine(card, text, texts) == "Wallpaper" && card.m_wallpaperPath.view() != "none") {
      result.wallpaperNamed = true;
    }
  }
  return result;
}

}  // namespace carteo
