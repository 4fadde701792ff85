#include "base/memory_profile.h"

namespace carteo {

std::string MemoryProfile::Path(std::string_view section, std::string_view key) {
  std::string p(section);
  p += '/';
  p += key;
  return p;
}

const MemoryProfile::Value* MemoryProfile::Find(std::string_view section,
                                                std::string_view key) const {
  auto it = values_.find(Path(section, key));
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t MemoryProfile::GetInt(std::string_view section, std::string_view key,
                                   std::int32_t def) {
  const Value* v = Find(section, key);
  if (v == nullptr || !std::holds_alternative<std::int32_t>(*v)) return def;
  return std::get<std::int32_t>(*v);
}

std::string MemoryProfile::GetString(std::string_view section, std::string_view key,
                                     std::string_view def) {
  const Value* v = Find(section, key);
  if (v == nullptr || !std::holds_alternative<std::string>(*v)) return std::string(def);
  return std::get<std::string>(*v);
}

void MemoryProfile::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
  values_[Path(section, key)] = value;
  writes_.push_back(Path(section, key));
}

void MemoryProfile::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
  values_[Path(section, key)] = std::string(value);
  writes_.push_back(Path(section, key));
}

void MemoryProfile::SaveBarState(std::string_view name) {
  barStates_.emplace_back(name);
}

}  // namespace carteo
