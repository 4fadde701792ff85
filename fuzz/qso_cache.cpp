// Decodes arbitrary bytes as a QSO cache file: the list keeps its rules, and what was decoded
// encodes to a file that decodes to the same list and encodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "formats/qso_cache.h"
#include "list_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto list = std::make_unique<carteo::QsoList>();
  carteo::DecodeQsoCache(std::string_view(reinterpret_cast<const char*>(data), size), *list);
  carteo::fuzzing::CheckList(*list);
  const std::string encoded = carteo::EncodeQsoCache(*list);
  auto again = std::make_unique<carteo::QsoList>();
  carteo::DecodeQsoCache(encoded, *again);
  if (again->count != list->count ||
      std::memcmp(again->records, list->records, sizeof(carteo::QsoRecord) * list->count) != 0 ||
      carteo::EncodeQsoCache(*again) != encoded) {
    std::abort();
  }
  return 0;
}
