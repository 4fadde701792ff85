#pragma once
// Where a message that the user must see goes: a modal message box with an OK button in the
// program, standard error in batch runs, a list in tests.

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Show(std::string_view text) = 0;
};

// Keeps every message, for tests.
class RecordingMessages : public MessageSink {
 public:
  void Show(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

}  // namespace carteo
