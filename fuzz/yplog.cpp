// Imports arbitrary bytes as a YPLog label file, the whole flow after the file is open.
#include <cstddef>
#include <cstdint>

#include "import_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return carteo::fuzzing::RunImportOver(carteo::ImportFormat::kYPLogLabel, data, size);
}
