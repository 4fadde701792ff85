#pragma once
// Settings over an in-memory profile and recorded messages, and documents made over it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "base/message_sink.h"
#include "formats/card_document.h"
#include "formats/template_writer.h"
#include "model/settings.h"

namespace carteo::testing {

struct CardFixture {
  MemoryProfile profile;
  std::unique_ptr<Settings> settings;
  RecordingMessages messages;

  CardFixture() {
    settings = std::make_unique<Settings>(profile);
    settings->ReadSettings();
  }

  void SetDefaultCard(std::string_view path) { settings->DefaultCard = path; }

  std::unique_ptr<CardDocument> NewDocument() {
    auto doc = std::make_unique<CardDocument>(*settings, messages);
    doc->OnNewDocument();
    return doc;
  }

  // A document opened from `path`, or nullptr when it could not be opened.
  std::unique_ptr<CardDocument> Open(const std::string& path) {
    auto doc = std::make_unique<CardDocument>(*settings, messages);
    return doc->OpenDocument(path) ? std::move(doc) : nullptr;
  }

  // The card that a new document has when no default template file is set, as a template file.
  std::string BuiltInCardText() {
    CardTemplate card;
    SetBuiltInCard(card, *settings);
    return WriteTemplateText(card);
  }
};

// The lines of a template file without their CR LF.
inline std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// The keys of a template file's lines, in their order.
inline std::vector<std::string> KeysOf(std::string_view text) {
  std::vector<std::string> keys;
  for (const std::string& line : LinesOf(text)) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

}  // namespace carteo::testing
