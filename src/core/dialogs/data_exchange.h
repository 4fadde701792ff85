#pragma once
// Moves a dialog's values into its controls when it opens and back out on OK. Numbers are shown in
// decimal; a box that doesn't hold what its value needs refuses OK with a message, and the dialog
// stays open with the focus on that box.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/colour.h"
#include "dialogs/control_port.h"

namespace carteo {

inline constexpr const char* kEnterIntegerMessage = "Please enter an integer.";
inline constexpr const char* kChooseFromListMessage = "Please choose an entry from the list.";

// "Please enter an integer between %1 and %2." with the two bounds.
std::string IntRangeMessage(std::int32_t low, std::int32_t high);

// "Please enter no more than %1 characters." with %1 replaced by `maxChars`.
std::string MaxCharsMessage(int maxChars);
// The same message naming its box by the box's caption: "Freq/Mode: please enter no more than 15
// characters." for the caption "Freq/Mode:".
std::string MaxCharsMessage(int maxChars, std::string_view caption);

// What a box limited to `maxChars` says when typing or pasting put more into it than fits, and
// `cut` characters of what was put in were left out: "Pwr Out: 17 characters were cut; the box
// takes no more than 6." for the caption "Pwr Out:"; a box without a caption says it without.
std::string CutTextMessage(std::string_view caption, int maxChars, int cut);

// "%d" of a 32-bit value; colours are shown the same way ("%ld" of a 32-bit long), so 0x00000080
// shows as 128.
std::string FormatInt(std::int32_t value);

// An optional sign and decimal digits, with blanks before and after; nothing for anything else.
std::optional<std::int32_t> ParseDialogInt(std::string_view text);

// What OK was refused for: the box to focus and the message to show.
template <class Field>
struct Refusal {
  Field field;
  std::string message;
};

template <class Field>
class DataExchange {
 public:
  DataExchange(ControlPort<Field>& controls, bool saving) : controls_(controls), saving_(saving) {}

  bool saving() const { return saving_; }
  ControlPort<Field>& controls() { return controls_; }
  // Set after the first refused box; every later exchange is skipped.
  const std::optional<Refusal<Field>>& refusal() const { return refusal_; }
  // Refuses OK for a reason of the dialog's own, unless a box was refused before.
  void Refuse(Field field, std::string message) {
    if (!refusal_) refusal_ = Refusal<Field>{field, std::move(message)};
  }

  void Int(Field field, std::int32_t& value) {
    if (Skip()) return;
    if (!saving_) {
      controls_.SetText(field, FormatInt(value));
      return;
    }
    if (const auto parsed = ParseDialogInt(controls_.GetText(field))) {
      value = *parsed;
    } else {
      Refuse(field, kEnterIntegerMessage);
    }
  }

  // An integer from `low` to `high`; any other number refuses OK.
  void Int(Field field, std::int32_t& value, std::int32_t low, std::int32_t high) {
    std::int32_t read = value;
    Int(field, read);
    if (!saving_ || Skip()) return;
    if (read < low || read > high) {
      Refuse(field, IntRangeMessage(low, high));
    } else {
      value = read;
    }
  }

  void Color(Field field, Colour& value) {
    auto shown = static_cast<std::int32_t>(value.bgr());
    Int(field, shown);
    value = Colour(static_cast<std::uint32_t>(shown));
  }

  void Text(Field field, std::string& value) {
    if (Skip()) return;
    if (saving_) {
      value = controls_.GetText(field);
    } else {
      controls_.SetText(field, value);
    }
  }

  // A text limited to `maxChars`: typing stops there, and a longer text refuses OK.
  void Text(Field field, std::string& value, int maxChars) {
    Text(field, value);
    if (Skip()) return;
    if (!saving_) {
      controls_.LimitText(field, maxChars);
    } else if (value.size() > static_cast<std::size_t>(maxChars)) {
      Refuse(field, MaxCharsMessage(maxChars));
    }
  }

  // As above, but a refusal names the box by `caption`, and the text the box was filled with is
  // taken back as it is whatever its length: loading keeps it in `opened`, and saving refuses only
  // a text that differs from it.
  void Text(Field field, std::string& value, int maxChars, std::string_view caption,
            std::string& opened) {
    Text(field, value);
    if (Skip()) return;
    if (!saving_) {
      opened = value;
      controls_.LimitText(field, maxChars);
    } else if (value.size() > static_cast<std::size_t>(maxChars) && value != opened) {
      Refuse(field, MaxCharsMessage(maxChars, caption));
    }
  }

  // A text shown through `show` and read back through `read`; OK is refused when what is read
  // back is longer than `maxChars`, the message naming the box by `caption`. The typing is not
  // limited, since the box may show more characters than the value holds.
  template <class Show, class Read>
  void Text(Field field, std::string& value, int maxChars, std::string_view caption, Show show,
            Read read) {
    if (Skip()) return;
    if (!saving_) {
      controls_.SetText(field, show(value));
      return;
    }
    std::string readBack = read(controls_.GetText(field));
    if (readBack.size() > static_cast<std::size_t>(maxChars)) {
      Refuse(field, MaxCharsMessage(maxChars, caption));
    } else {
      value = std::move(readBack);
    }
  }

  // One of `choices`, picked from a list of them. A value that is none of them (one a file
  // brought) is offered after them, so that OK keeps what the user left alone; a text that is
  // neither refuses OK.
  void Choice(Field field, std::string& value, std::span<const std::string_view> choices) {
    if (Skip()) return;
    const auto listed = [&](std::string_view text) {
      return std::find(choices.begin(), choices.end(), text) != choices.end();
    };
    if (!saving_) {
      std::vector<std::string_view> offered(choices.begin(), choices.end());
      if (!listed(value)) offered.push_back(value);
      controls_.SetChoices(field, offered);
      controls_.SetText(field, value);
      return;
    }
    std::string chosen = controls_.GetText(field);
    if (chosen == value || listed(chosen)) {
      value = std::move(chosen);
    } else {
      Refuse(field, kChooseFromListMessage);
    }
  }

  // 0 unchecked, 1 checked; a value below 0 or above 2 is taken as 0 (2, the undecided state,
  // shows checked in a two-state box).
  void Check(Field field, std::int32_t& value) {
    if (Skip()) return;
    if (saving_) {
      value = controls_.GetCheck(field) ? 1 : 0;
      return;
    }
    if (value < 0 || value > 2) value = 0;
    controls_.SetCheck(field, value != 0);
  }

 private:
  bool Skip() const { return saving_ && refusal_.has_value(); }

  ControlPort<Field>& controls_;
  bool saving_;
  std::optional<Refusal<Field>> refusal_;
};

// Fills the controls from the dialog's values.
template <class Dlg>
void LoadControls(Dlg& dlg, ControlPort<typename Dlg::Field>& controls) {
  DataExchange<typename Dlg::Field> dx(controls, false);
  dlg.DoDataExchange(dx);
}

// Reads every box into the dialog's values; when a box is refused the values stay as they were.
template <class Dlg>
std::optional<Refusal<typename Dlg::Field>> SaveControls(
    Dlg& dlg, ControlPort<typename Dlg::Field>& controls) {
  Dlg read = dlg;
  DataExchange<typename Dlg::Field> dx(controls, true);
  read.DoDataExchange(dx);
  if (dx.refusal()) return dx.refusal();
  dlg = std::move(read);
  return std::nullopt;
}

}  // namespace carteo
