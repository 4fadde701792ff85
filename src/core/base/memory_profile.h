#pragma once
// A profile held in memory: what tests and batch runs without a settings store use.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/profile.h"

namespace carteo {

class MemoryProfile : public Profile {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) override;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view def) override;
  void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void SaveBarState(std::string_view name) override;

  // Every write in order, as "section/key", for tests that check what was written.
  const std::vector<std::string>& writes() const { return writes_; }
  const std::vector<std::string>& barStates() const { return barStates_; }
  const Value* Find(std::string_view section, std::string_view key) const;
  void ClearLog() {
    writes_.clear();
    barStates_.clear();
  }

 private:
  static std::string Path(std::string_view section, std::string_view key);
  std::map<std::string, Value> values_;
  std::vector<std::string> writes_;
  std::vector<std::string> barStates_;
};

}  // namespace carteo
