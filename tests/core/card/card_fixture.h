#pragma once
// An application with an in-memory profile and recorded messages, and documents made over it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/carteo_app.h"
#include "app/memory_profile.h"
#include "app/message_sink.h"
#include "card/carteo_doc.h"
#include "card/template_writer.h"
#include "util/fixed_text.h"

namespace carteo::testing {

struct CardFixture {
  MemoryProfile profile;
  std::unique_ptr<CCarteoApp> app;
  RecordingMessages messages;

  CardFixture() {
    app = std::make_unique<CCarteoApp>(profile);
    app->ReadSettings();
  }

  void SetDefaultCard(std::string_view path) { CopyText(app->DefaultCard, path); }

  std::unique_ptr<CCarteoDoc> NewDocument() {
    auto doc = std::make_unique<CCarteoDoc>(*app, messages);
    doc->OnNewDocument();
    return doc;
  }

  // A document opened from `path`, or nullptr when it could not be opened.
  std::unique_ptr<CCarteoDoc> Open(const std::string& path) {
    auto doc = std::make_unique<CCarteoDoc>(*app, messages);
    return doc->OpenDocument(path) ? std::move(doc) : nullptr;
  }

  // The card that a new document has when no default template file is set, as a template file.
  std::string BuiltInCardText() {
    CardTemplate card;
    SetBuiltInCard(card, *app);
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

}  // namespace carteo::testing
