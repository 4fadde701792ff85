#include "dialogs/data_exchange.h"

#include "base/parse_number.h"

namespace carteo {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

std::string MaxCharsMessage(int maxChars) {
  return "Please enter no more than " + std::to_string(maxChars) + " characters.";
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

void DataExchange::Refuse(int id, std::string message) {
  refusal_ = Refusal{id, std::move(message)};
}

void DataExchange::Int(int id, std::int32_t& value) {
  if (Skip()) return;
  if (!saving_) {
    controls_.SetText(id, FormatInt(value));
    return;
  }
  if (const auto parsed = ParseDialogInt(controls_.GetText(id))) {
    value = *parsed;
  } else {
    Refuse(id, kEnterIntegerMessage);
  }
}

void DataExchange::Color(int id, COLORREF& value) {
  auto shown = static_cast<std::int32_t>(value);
  Int(id, shown);
  value = static_cast<COLORREF>(shown);
}

void DataExchange::Text(int id, std::string& value) {
  if (Skip()) return;
  if (saving_) {
    value = controls_.GetText(id);
  } else {
    controls_.SetText(id, value);
  }
}

void DataExchange::Text(int id, std::string& value, int maxChars) {
  Text(id, value);
  if (Skip()) return;
  if (!saving_) {
    controls_.LimitText(id, maxChars);
  } else if (value.size() > static_cast<std::size_t>(maxChars)) {
    Refuse(id, MaxCharsMessage(maxChars));
  }
}

void DataExchange::Check(int id, std::int32_t& value) {
  if (Skip()) return;
  if (saving_) {
    value = controls_.GetCheck(id) ? 1 : 0;
    return;
  }
  if (value < 0 || value > 2) value = 0;
  controls_.SetCheck(id, value != 0);
}

}  // namespace carteo
