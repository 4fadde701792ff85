#include "store/transfer_intake.h"

#include "formats/qso_transfer.h"

namespace carteo {

std::int32_t OnCopyData(QsoStore& store, const Settings& settings, std::uint32_t id,
                        const char* block, std::size_t size, StoreResult* saved) {
  const StoreResult result =
      store.Change([&](QsoList& list) { AppendTransferRecords(list, settings, id, block, size); });
  if (saved != nullptr) *saved = result;
  return 0;
}

}  // namespace carteo
