#include "formats/template_writer.h"

#include <cstdio>
#include <type_traits>

#include "base/fixed_text.h"
#include "model/card_field_names.h"
#include "formats/template_rows.h"

namespace carteo {

namespace {
bool RowIsWritten(const CardTemplate& card, const TemplateRow& row, bool anyExtraText) {
  switch (row.when) {
    case WrittenWhen::kAlways:
      return true;
    case WrittenWhen::kCardSlotInUse:
      return row.index < card.m_numCards;
    case WrittenWhen::kLabelSet:
      return card.m_blockLabel != 0;
    case WrittenWhen::kCaptionDiffers:
      return card.m_blockText[row.index].view() != kBuiltInCaptions[row.index];
    case WrittenWhen::kExtraHasText:
      return !card.m_extras[row.index].text.empty();
    case WrittenWhen::kAnyExtraHasText:
      return anyExtraText;
    case WrittenWhen::kSeveralQsos:
      return card.m_qsosPerCard != 1;
    case WrittenWhen::kUtf8Texts:
      return card.m_textEncoding == TextEncoding::kUtf8;
    case WrittenWhen::kFieldDiffers:
      return card.m_blockFields[row.index].view() != kQsoTextNames[row.index];
    case WrittenWhen::kPictureUsed:
      return !card.m_pictures[row.index].path.empty();
    case WrittenWhen::kQrCodeOn:
      return card.m_qrCode != 0;
  }
  return false;
}

void AppendNumber(std::string& out, long long value) {
  out += std::to_string(value);
}

template <typename Field>
void AppendValue(std::string& out, const TemplateRow& row, const Field& field) {
  if constexpr (std::is_same_v<Field, std::int32_t> || std::is_same_v<Field, std::uint8_t>) {
    AppendNumber(out, field);
  } else if constexpr (std::is_same_v<Field, CardPos>) {
    AppendNumber(out, field.x);
    out += ' ';
    AppendNumber(out, field.y);
  } else if constexpr (std::is_same_v<Field, Colour>) {
    if (row.decimalColour) {
      // Read back as a signed number, so the same bits must be written as one.
      AppendNumber(out, static_cast<std::int32_t>(field.bgr()));
    } else {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(field.bgr()));
      out += hex;
    }
  } else if constexpr (std::is_same_v<Field, TextEncoding>) {
    out += kUtf8EncodingName;
  } else if (row.when == WrittenWhen::kCaptionDiffers) {
    out += CaptionWithEscapes(field.view());
  } else {
    out += field.view();
  }
}
}  // namespace

std::string WriteTemplateText(const CardTemplate& held) {
  // Texts that Windows-1252 can hold are written in it, so that the file reads as always.
  CardTemplate card = held;
  SetCardTextEncoding(card, TextEncoding::kWindows1252);
  bool anyExtraText = false;
  for (const ExtraLine& e : card.m_extras) anyExtraText = anyExtraText || !e.text.empty();
  std::string out;
  out.reserve(2048);
  ForEachTemplateRow(card, [&](const TemplateRow& row, const auto& field) {
    if (!RowIsWritten(card, row, anyExtraText)) return;
    out += row.key;
    out += '=';
    AppendValue(out, row, field);
    out += "\r\n";
  });
  out += kTemplateEndLine;
  out += "\r\n";
  return out;
}

}  // namespace carteo
