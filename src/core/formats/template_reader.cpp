#include "formats/template_reader.h"

#include <algorithm>
#include <type_traits>

#include "base/fixed_text.h"
#include "base/parse_number.h"
#include "formats/template_rows.h"

namespace carteo {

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
template <typename Field>
void ParseValue(std::string_view value, const TemplateRow& row, Field& field) {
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
  } else if (row.when == WrittenWhen::kCaptionDiffers) {
    // A caption's line breaks are kept as "\n", since the file holds one value a line.
    field = CaptionFromEscapes(value);
  } else {
    field = value;
  }
}

// Stores the value of `line` into the field whose key (with its "=") begins the line; returns
// the row's key, or an empty view when the line matches no key.
std::string_view ApplyLine(CardTemplate& card, std::string_view line) {
  std::string_view matched;
  ForEachTemplateRow(card, [&](const TemplateRow& row, auto& field) {
    if (line.size() <= row.key.size() || !line.starts_with(row.key) ||
        line[row.key.size()] != '=') {
      return;
    }
    ParseValue(line.substr(row.key.size() + 1), row, field);
    matched = line.substr(0, row.key.size());
  });
  return matched;
}
}  // namespace

TemplateReadResult ReadTemplateLines(ByteReader& in, CardTemplate& card) {
  TemplateReadResult result;
  TemplateLineReader lines(in);
  std::string line;
  for (;;) {
    const auto r = lines.Next(line);
    if (r == TemplateLineReader::Result::kReadError) {
      result.readError = true;
      break;
    }
    if (r == TemplateLineReader::Result::kEnd) break;
    // The lines are C strings to the fields they land in: a NUL ends the text.
    std::string_view text(line);
    text = text.substr(0, text.find('\0'));
    if (text.starts_with(kTemplateEndLine)) break;
    if (ApplyLine(card, text) == "Wallpaper" && card.m_wallpaperPath.view() != "none") {
      result.wallpaperNamed = true;
    }
  }
  return result;
}

}  // namespace carteo
