#pragma once
// The controls of a property dialog as its logic sees them. Each control is named by a value of
// the dialog's own field enum, so a dialog can only name its own controls. Texts are 8-bit
// Windows-1252, as the card template holds them.

#include <span>
#include <string>
#include <string_view>

namespace carteo {

// Every field enum ends with kCount, so a window can walk the fields it must bind.
template <class Field>
inline constexpr int kFieldCount = static_cast<int>(Field::kCount);

template <class Field>
class ControlPort {
 public:
  virtual ~ControlPort() = default;
  virtual std::string GetText(Field field) = 0;
  virtual void SetText(Field field, std::string_view text) = 0;
  virtual bool GetCheck(Field field) = 0;
  virtual void SetCheck(Field field, bool checked) = 0;
  // Makes the box a list that offers `choices`, in this order, and takes nothing else; its text
  // is the chosen one, and setting a text chooses it.
  virtual void SetChoices(Field field, std::span<const std::string_view> choices) = 0;
  // Stops typing beyond `maxChars`; a longer text already in the box stays until it is edited.
  virtual void LimitText(Field field, int maxChars) = 0;
  virtual void Enable(Field field, bool enabled) = 0;
  // Asks for the box to be painted again, because the colours it is painted in have changed.
  virtual void Invalidate(Field field) = 0;
  // Whether `face` names a font installed where the dialog runs.
  virtual bool FontInstalled(std::string_view face) = 0;
};

}  // namespace carteo
