// The ADIF importer over a 500,000-record log read from a file, with a date test that keeps the
// last 900 records, so the whole file is scanned and the list never fills. The log is written to a
// temporary file that is removed at exit; set CARTEO_BENCH_ADIF to write it to that path and keep
// it for comparisons with other tools (wc -l, other parsers).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "adif_log_generator.h"
#include "base/atomic_file.h"
#include "formats/adif_importer.h"
#include "formats/count_line.h"
#include "formats/text_source.h"

namespace {

constexpr int kRecords = 500000;
constexpr int kRecent = 900;

struct Log {
  std::string path;
  std::int32_t recentFrom = 0;
  std::int64_t bytes = 0;
  bool temporary = false;

  ~Log() {
    std::error_code ec;
    if (temporary) std::filesystem::remove(path, ec);
  }
};

const Log& TheLog() {
  static Log log;
  static const bool written = [] {
    const char* env = std::getenv("CARTEO_BENCH_ADIF");
    log.temporary = env == nullptr;
    log.path =
        env ? env : (std::filesystem::temp_directory_path() / "carteo_bench_500k.adi").string();
    std::FILE* out = std::fopen(log.path.c_str(), "wb");
    if (out == nullptr) std::abort();
    log.recentFrom = carteo::bench::WriteAdifLog(out, kRecords, kRecent);
    if (std::fclose(out) != 0) std::abort();
    log.bytes = static_cast<std::int64_t>(std::filesystem::file_size(log.path));
    return true;
  }();
  static_cast<void>(written);
  return log;
}

class NoProgress : public carteo::ProgressSink {
 public:
  void SetText(std::string_view) override {}
};

// Any QSL-sent mark, on or after the date of the recent records.
carteo::ImportFilter RecentFilter(const Log& log) {
  carteo::ImportFilter filter;
  filter.sentChoice = '*';
  filter.dateOn = true;
  filter.minDate = log.recentFrom;
  return filter;
}

void BM_ImportAdif(benchmark::State& state) {
  const Log& log = TheLog();
  auto list = std::make_unique<carteo::QsoList>();
  NoProgress progress;
  carteo::AdifImporter importer(RecentFilter(log));
  for (auto _ : state) {
    list->Clear();
    std::FILE* f = std::fopen(log.path.c_str(), "rb");
    if (f == nullptr) {
      state.SkipWithError("the log can't be opened");
      break;
    }
    carteo::FileReader in(f);
    carteo::ImportTextSource source(in);
    const carteo::ImportReport report = importer.Read(source, *list, progress);
    std::fclose(f);
    if (report.appended != kRecent || report.error != carteo::ImportError::kNone) {
      state.SkipWithError("the filter did not keep the last records");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * log.bytes);
  state.counters["records"] = kRecords;
}
BENCHMARK(BM_ImportAdif)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same import from the log held in memory, read by one thread (0) and on every core (1): a
// reader over memory, unlike one over a C file stream, can be opened again at any offset.
void BM_ImportAdifInMemory(benchmark::State& state) {
  const Log& log = TheLog();
  std::string bytes;
  if (!carteo::ReadWholeFile(log.path, bytes, std::size_t{1} << 30)) {
    state.SkipWithError("the log can't be read");
    return;
  }
  auto list = std::make_unique<carteo::QsoList>();
  NoProgress progress;
  carteo::AdifSplit split;
  if (state.range(0) == 0) split.minBytes = ~std::uint64_t{0};
  carteo::AdifImporter importer(RecentFilter(log), split);
  for (auto _ : state) {
    list->Clear();
    carteo::MemoryReader in(bytes);
    carteo::ImportTextSource source(in);
    const carteo::ImportReport report = importer.Read(source, *list, progress);
    if (report.appended != kRecent || report.error != carteo::ImportError::kNone) {
      state.SkipWithError("the filter did not keep the last records");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * log.bytes);
}
BENCHMARK(BM_ImportAdifInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reading alone, whole lines at a time as the importer reads, to show what the tag scanning
// adds on top.
void BM_ReadWholeLines(benchmark::State& state) {
  const Log& log = TheLog();
  for (auto _ : state) {
    std::FILE* f = std::fopen(log.path.c_str(), "rb");
    if (f == nullptr) {
      state.SkipWithError("the log can't be opened");
      break;
    }
    carteo::FileReader in(f);
    carteo::ImportTextSource source(in);
    std::string_view text;
    std::size_t bytes = 0;
    while (source.ReadWholeLines(text)) bytes += text.size();
    std::fclose(f);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * log.bytes);
}
BENCHMARK(BM_ReadWholeLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
