#pragma once
// The per-user profile: integers and texts by section and key. The program backs it with QSettings;
// tests use MemoryProfile.

#include <cstdint>
#include <string>
#include <string_view>

namespace carteo {

class Profile {
 public:
  virtual ~Profile() = default;
  virtual std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) = 0;
  virtual std::string GetString(std::string_view section, std::string_view key,
                                std::string_view def) = 0;
  virtual void WriteInt(std::string_view section, std::string_view key, std::int32_t value) = 0;
  virtual void WriteString(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  // Stores the toolbar layout under `name`; the profile of a program without toolbars ignores it.
  virtual void SaveBarState(std::string_view name) = 0;
};

}  // namespace carteo
