#pragma once
// A QSO transfer message from a logging program running beside us, taken as one change of the QSO
// store.

#include <cstddef>
#include <cstdint>

#include "model/settings.h"
#include "store/qso_store.h"

namespace carteo {

// Appends the block's whole records while the list has room (identifier 200 only; `block` may be
// null). The answer is always 0, as the sender can't be told how many records arrived; `saved`
// (when given) tells the receiver whether the change could be saved.
std::int32_t OnCopyData(QsoStore& store, const Settings& settings, std::uint32_t id,
                        const char* block, std::size_t size, StoreResult* saved = nullptr);

}  // namespace carteo
