#pragma once
// The QSO transfer message through which a logging program running beside us hands over contacts:
// an identifier and a block of 160-byte records, each eight NUL-terminated 20-byte slots (call,
// date, time, frequency, mode, power, report in the "IsOldLogWIn" layout, report in the default
// layout). Logging programs build these records, so the layout is fixed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/qso_list.h"
#include "model/settings.h"

namespace carteo {

inline constexpr std::uint32_t kQsoTransferId = 200;
inline constexpr std::size_t kTransferRecordSize = 160;
inline constexpr std::size_t kTransferSlotSize = 20;
inline constexpr int kTransferSlotCount = 8;
// A message never needs more than a full list's worth of records.
inline constexpr std::size_t kMaxTransferBlock = 1000 * kTransferRecordSize;

enum TransferSlot {
  kSlotCall = 0,
  kSlotDate,
  kSlotTime,
  kSlotFrequency,
  kSlotMode,
  kSlotPower,
  kSlotOldReport,  // the report when "IsOldLogWIn" is not 0
  kSlotReport,     // the report when "IsOldLogWIn" is 0
};

// Frequency and mode joined so they fit a 19-character field: "f / m" when that fits, "f/m" when
// dropping the blanks is enough, else the first 15 characters of f directly followed by m, cut.
std::string ComposeFreqMode(std::string_view frequency, std::string_view mode);

// Appends the block's whole records while the list has room (identifier 200 only). `block` may
// be null.
void AppendTransferRecords(QsoList& list, const Settings& settings, std::uint32_t id,
                           const char* block, std::size_t size);

}  // namespace carteo
