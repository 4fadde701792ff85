// Joins arbitrary bytes as PDF files: two copies of what the joiner reads join into a file of the
// shape it reads, which joins again with a third.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/pdf_join.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view part(reinterpret_cast<const char*>(data), size);
  const auto joined = carteo::JoinPdfs({part, part});
  if (joined && !carteo::JoinPdfs({*joined, part})) std::abort();
  return 0;
}
