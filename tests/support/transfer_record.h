#pragma once
// Builds QSO transfer records for tests, as a logging program would: each slot's text, zero bytes
// after it; a text of 20 characters or more fills its slot without a NUL.

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace carteo::test {

inline std::string TransferRecord(std::initializer_list<std::string_view> texts) {
  std::string rec(160, '\0');
  std::size_t i = 0;
  for (std::string_view s : texts) {
    std::memcpy(rec.data() + 20 * i, s.data(), std::min<std::size_t>(s.size(), 20));
    ++i;
  }
  return rec;
}

// A record of call, date, time, frequency, mode, power, old-layout report and report.
inline std::string TransferRecord(std::string_view call, std::string_view report = "599") {
  return TransferRecord({call, "15-Mar-02", "12:34", "14025.5", "CW", "100", "579", report});
}

}  // namespace carteo::test
