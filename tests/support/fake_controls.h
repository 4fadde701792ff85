#pragma once
// Controls held in maps, and choosers that answer with fixed choices, for testing dialog logic.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/choosers.h"
#include "dialogs/control_port.h"

namespace carteo {

class FakeControls : public ControlPort {
 public:
  std::string GetText(int id) override { return texts[id]; }
  void SetText(int id, std::string_view text) override {
    texts[id] = std::string(text);
    if (onSetText) onSetText(id);
  }
  bool GetCheck(int id) override { return checks[id]; }
  void SetCheck(int id, bool checked) override { checks[id] = checked; }
  void LimitText(int id, int maxChars) override { limits[id] = maxChars; }
  void Enable(int id, bool enabled) override { enabled_[id] = enabled; }
  void Invalidate(int id) override { invalidated.push_back(id); }

  // Unknown controls count as enabled, as controls are when a dialog opens.
  bool IsEnabled(int id) const {
    const auto it = enabled_.find(id);
    return it == enabled_.end() || it->second;
  }

  std::map<int, std::string> texts;
  std::map<int, bool> checks;
  std::map<int, int> limits;
  std::vector<int> invalidated;
  // Called after every SetText, as a box's change notification would be.
  std::function<void(int)> onSetText;

 private:
  std::map<int, bool> enabled_;
};

class FixedFontChooser : public FontChooser {
 public:
  explicit FixedFontChooser(std::optional<FontChoice> answer) : answer_(std::move(answer)) {}
  std::optional<FontChoice> Choose(const FontRequest& request) override {
    requests.push_back(request);
    return answer_;
  }
  std::vector<FontRequest> requests;

 private:
  std::optional<FontChoice> answer_;
};

// Answers with `answer` and, like the platform's chooser, may edit the custom colours even when
// the user cancels.
class FixedColorChooser : public ColorChooser {
 public:
  explicit FixedColorChooser(std::optional<COLORREF> answer, int customToEdit = -1)
      : answer_(answer), customToEdit_(customToEdit) {}
  std::optional<COLORREF> Choose(COLORREF initial, CustomColors& customColors) override {
    initials.push_back(initial);
    if (customToEdit_ >= 0) customColors[customToEdit_] = 0x123456;
    return answer_;
  }
  std::vector<COLORREF> initials;

 private:
  std::optional<COLORREF> answer_;
  int customToEdit_;
};

class FixedFileChooser : public FileChooser {
 public:
  explicit FixedFileChooser(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> ChooseBitmap() override { return answer_; }

 private:
  std::optional<std::string> answer_;
};

}  // namespace carteo
