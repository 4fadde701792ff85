#include "model/card_template.h"

#include "base/fixed_text.h"

namespace carteo {

void SetBuiltInCard(CardTemplate& card, const Settings& settings) {
  card = CardTemplate{};
  card.m_call = settings.DefaultCall.view();
  card.m_addrLines[0] = settings.DefaultAddr1.view();
  card.m_addrLines[1] = settings.DefaultAddr2.view();
  card.m_addrLines[2] = settings.DefaultAddr3.view();
  card.m_addrLines[3] = settings.DefaultAddr4.view();
  for (int i = 0; i < kBlockColumns; ++i) card.m_blockText[i] = kBuiltInCaptions[i];
}

std::string CardTextUtf8(const CardTemplate& card, std::string_view text) {
  return card.m_textEncoding == TextEncoding::kUtf8 ? std::string(text) : Utf8FromWindows1252(text);
}

bool SetCardTextEncoding(CardTemplate& card, TextEncoding encoding) {
  if (card.m_textEncoding == encoding) return true;
  if (encoding == TextEncoding::kUtf8) {
    ForEachCardText(
        card, [](auto& text) { text = CutUtf8(Utf8FromWindows1252(text.view()), text.kMaxChars); });
  } else {
    bool fits = true;
    ForEachCardText(card, [&](const auto& text) {
      fits = fits && Windows1252FromUtf8(text.view()).has_value();
    });
    if (!fits) return false;
    ForEachCardText(card, [](auto& text) { text = *Windows1252FromUtf8(text.view()); });
  }
  card.m_textEncoding = encoding;
  return true;
}

std::string CaptionWithEscapes(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\\' && i + 1 < caption.size() &&
               (caption[i + 1] == 'n' || caption[i + 1] == '\\' || caption[i + 1] == '\n')) {
      // Doubled only where it would otherwise be read as the start of "\n" or "\\".
      text += "\\\\";
    } else {
      text += c;
    }
  }
  return text;
}

std::string CaptionFromEscapes(std::string_view text) {
  std::string caption;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && (next == 'n' || next == '\\')) {
      caption += next == 'n' ? '\n' : '\\';
      ++i;
    } else {
      caption += text[i];
    }
  }
  return caption;
}

}  // namespace carteo
