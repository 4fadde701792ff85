// Decodes arbitrary bytes as a QSO cache file and checks the list's invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "qso/qso_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto list = std::make_unique<carteo::QSOList>();
  carteo::DecodeQSOCache(std::string_view(reinterpret_cast<const char*>(data), size), *list);
  if (list->count < 0 || list->count > carteo::QSOList::kCapacity) std::abort();
  for (int i = 0; i < list->count; ++i) {
    if (std::memchr(list->records[i].call, 0, sizeof list->records[i].call) == nullptr) std::abort();
  }
  return 0;
}
