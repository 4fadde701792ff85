// Imports arbitrary bytes as an ADIF file, the whole flow after the file is open. The importer
// then also reads the file cut into two or three parts at places that the bytes before the last
// pick; that must give the list, the report and the count lines of reading it whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/adif_importer.h"
#include "import_run.h"

namespace {

struct AdifRun {
  std::unique_ptr<carteo::QsoList> list = std::make_unique<carteo::QsoList>();
  carteo::ImportReport report;
  std::vector<std::string> counts;  // each text once until it changes
};

AdifRun ReadAdif(std::string_view bytes, std::uint8_t knobs, carteo::AdifSplit split) {
  AdifRun run;
  carteo::fuzzing::PrefillList(*run.list, knobs);
  carteo::MemoryReader in(bytes);
  carteo::ImportTextSource source(in);
  carteo::RecordingProgress progress;
  carteo::AdifImporter importer(carteo::fuzzing::OptionsOf(knobs).MakeFilter(), std::move(split));
  run.report = importer.Read(source, *run.list, progress);
  for (const std::string& text : progress.texts) {
    if (run.counts.empty() || run.counts.back() != text) run.counts.push_back(text);
  }
  return run;
}

void CompareSplit(std::string_view bytes, std::uint8_t knobs) {
  if (bytes.size() < 3) return;
  const std::uint64_t size = bytes.size();
  const auto cutAt = [&](std::size_t from_end) {
    return static_cast<std::uint8_t>(bytes[bytes.size() - from_end]) * size / 256;
  };
  std::vector<std::uint64_t> cuts = {cutAt(2)};
  if (knobs & 0x40) cuts.push_back(cutAt(3));
  const AdifRun whole = ReadAdif(bytes, knobs, carteo::AdifSplit{~std::uint64_t{0}, {}});
  const AdifRun split = ReadAdif(bytes, knobs, carteo::AdifSplit{0, cuts});
  const carteo::QsoList& a = *whole.list;
  const carteo::QsoList& b = *split.list;
  if (a.count != b.count || whole.counts != split.counts ||
      whole.report.appended != split.report.appended ||
      whole.report.skipped != split.report.skipped || whole.report.error != split.report.error ||
      !(a == b)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  carteo::fuzzing::RunImportOver(carteo::ImportFormat::kAdif, data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CompareSplit(bytes, size > 0 ? data[size - 1] : 0);
  return 0;
}
