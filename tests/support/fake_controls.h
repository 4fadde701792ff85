#pragma once
// Controls held in maps keyed by a dialog's fields, and choosers that answer with fixed choices,
// for testing dialog logic.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/choosers.h"
#include "dialogs/control_port.h"

namespace carteo {

template <class Field>
class FakeControls : public ControlPort<Field> {
 public:
  std::string GetText(Field field) override { return texts[field]; }
  void SetText(Field field, std::string_view text) override {
    texts[field] = std::string(text);
    if (onSetText) onSetText(field);
  }
  void SetChoices(Field field, std::span<const std::string_view> offered) override {
    choices[field].assign(offered.begin(), offered.end());
  }
  bool GetCheck(Field field) override { return checks[field]; }
  void SetCheck(Field field, bool checked) override { checks[field] = checked; }
  void LimitText(Field field, int maxChars) override { limits[field] = maxChars; }
  void Enable(Field field, bool enabled) override { enabled_[field] = enabled; }
  void Invalidate(Field field) override { invalidated.push_back(field); }
  bool FontInstalled(std::string_view face) override {
    return uninstalledFonts.count(std::string(face)) == 0;
  }

  // Unknown controls count as enabled, as controls are when a dialog opens.
  bool IsEnabled(Field field) const {
    const auto it = enabled_.find(field);
    return it == enabled_.end() || it->second;
  }

  std::map<Field, std::string> texts;
  std::map<Field, bool> checks;
  // What each list box offers, in order.
  std::map<Field, std::vector<std::string>> choices;
  std::map<Field, int> limits;
  std::vector<Field> invalidated;
  // The faces that no installed font has; every other face is installed.
  std::set<std::string> uninstalledFonts;
  // Called after every SetText, as a box's change notification would be.
  std::function<void(Field)> onSetText;

 private:
  std::map<Field, bool> enabled_;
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
  explicit FixedColorChooser(std::optional<Colour> answer, int customToEdit = -1)
      : answer_(answer), customToEdit_(customToEdit) {}
  std::optional<Colour> Choose(Colour initial, CustomColors& customColors) override {
    initials.push_back(initial);
    if (customToEdit_ >= 0) customColors[customToEdit_] = Colour{0x123456};
    return answer_;
  }
  std::vector<Colour> initials;

 private:
  std::optional<Colour> answer_;
  int customToEdit_;
};

class FixedFileChooser : public FileChooser {
 public:
  explicit FixedFileChooser(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> ChoosePicture() override { return answer_; }

 private:
  std::optional<std::string> answer_;
};

}  // namespace carteo
