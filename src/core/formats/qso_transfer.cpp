#include "formats/qso_transfer.h"

#include <algorithm>

#include "base/fixed_text.h"

namespace carteo {

namespace {
constexpr std::size_t kFieldChars = QsoRecord::kFieldSize - 1;

// A slot without a NUL must not spill into the next one, so each is cut at 19 characters.
std::string_view Slot(const char* record, int slot) {
  return BoundedText(record + slot * kTransferSlotSize, kTransferSlotSize, kFieldChars);
}
}  // namespace

std::string ComposeFreqMode(std::string_view frequency, std::string_view mode) {
  std::string joined;
  joined.append(frequency).append(" / ").append(mode);
  if (joined.size() <= kFieldChars) return joined;
  if (joined.size() <= kFieldChars + 2) {
    joined.assign(frequency).append("/").append(mode);
    return joined;
  }
  joined.assign(frequency.substr(0, 15)).append(mode);
  joined.resize(std::min(joined.size(), kFieldChars));
  return joined;
}

void AppendTransferRecords(QsoList& list, const Settings& settings, std::uint32_t id,
                           const char* block, std::size_t size) {
  if (block == nullptr || id != kQsoTransferId) return;
  const std::size_t n = size / kTransferRecordSize;
  const int reportSlot = settings.IsOldLogWIn != 0 ? kSlotOldReport : kSlotReport;
  for (std::size_t r = 0; r < n && list.Count() < QsoList::kCapacity; ++r) {
    const char* rec = block + r * kTransferRecordSize;
    const std::string freqMode = ComposeFreqMode(Slot(rec, kSlotFrequency), Slot(rec, kSlotMode));
    list.Append({Slot(rec, kSlotCall), Slot(rec, kSlotDate), Slot(rec, kSlotTime), freqMode,
                 Slot(rec, kSlotPower), Slot(rec, reportSlot)});
  }
}

}  // namespace carteo
