#include "dialogs/data_exchange.h"

#include "base/parse_number.h"

namespace carteo {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

std::string IntRangeMessage(std::int32_t low, std::int32_t high) {
  return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) +
         ".";
}

std::string MaxCharsMessage(int maxChars) {
  return "Please enter no more than " + std::to_string(maxChars) + " characters.";
}

std::string MaxCharsMessage(int maxChars, std::string_view caption) {
  std::string message = MaxCharsMessage(maxChars);
  message[0] = 'p';
  return std::string(caption) + " " + message;
}

std::string CutTextMessage(std::string_view caption, int maxChars, int cut) {
  std::string message(caption);
  if (!message.empty()) message += message.ends_with(':') ? " " : ": ";
  message += std::to_string(cut);
  message += cut == 1 ? " character was cut" : " characters were cut";
  message += "; the box takes no more than ";
  message += std::to_string(maxChars);
  message += '.';
  return message;
}

std::string FormatInt(std::int32_t value) {
  return std::to_string(value);
}

std::optional<std::int32_t> ParseDialogInt(std::string_view text) {
  const auto parsed = ParseLeadingInt(text);
  if (!parsed) return std::nullopt;
  for (std::size_t i = parsed->end; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return std::nullopt;
  }
  return parsed->value;
}

}  // namespace carteo
