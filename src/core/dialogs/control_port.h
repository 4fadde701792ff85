#pragma once
// The controls of a property dialog as its logic sees them, by control id. Texts are 8-bit
// Windows-1252, as the card template holds them.

#include <string>
#include <string_view>

namespace carteo {

class ControlPort {
 public:
  virtual ~ControlPort() = default;
  virtual std::string GetText(int id) = 0;
  virtual void SetText(int id, std::string_view text) = 0;
  virtual bool GetCheck(int id) = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  // Stops typing beyond `maxChars`; a longer text already in the box stays until it is edited.
  virtual void LimitText(int id, int maxChars) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  // Asks for the box to be painted again, because the colours it is painted in have changed.
  virtual void Invalidate(int id) = 0;
};

}  // namespace carteo
