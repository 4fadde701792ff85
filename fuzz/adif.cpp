// Imports arbitrary bytes as an ADIF file, the whole flow after the file is open.
#include <cstddef>
#include <cstdint>

#include "import_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return carteo::fuzzing::RunImportOver(carteo::ImportFormat::kAdif, data, size);
}
