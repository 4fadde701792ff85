// How long one transfer message takes on the receiving side: framing, appending a full list's
// worth of records, and rewriting the cache file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/memory_profile.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "store/qso_store.h"
#include "store/transfer_intake.h"

namespace {

std::string Block(int records) {
  std::string block;
  for (int i = 0; i < records; ++i) {
    std::string rec(160, '\0');
    // Appended: GCC 12 at -O3 takes "K" + std::to_string(i) for an overlapping copy (-Wrestrict).
    const std::string call = std::string("K").append(std::to_string(i)).append("ABC");
    rec.replace(0, call.size(), call);
    rec.replace(20, 9, "15-Mar-02");
    rec.replace(40, 5, "12:34");
    rec.replace(60, 7, "14025.5");
    rec.replace(80, 2, "CW");
    rec.replace(100, 3, "100");
    rec.replace(140, 3, "599");
    block += rec;
  }
  return block;
}

void BM_FullMessageIntoEmptyList(benchmark::State& state) {
  const std::string block = Block(1000);
  const std::string cache =
      (std::filesystem::temp_directory_path() / "carteo-bench-transfer.bin").string();
  carteo::MemoryProfile profile;
  carteo::Settings settings(profile);
  auto qsos = std::make_unique<carteo::QsoList>();
  carteo::QsoStore store(*qsos, cache);
  for (auto _ : state) {
    state.PauseTiming();
    store.Change([](carteo::QsoList& l) { l.Clear(); });
    state.ResumeTiming();
    carteo::OnCopyData(store, settings, carteo::kQsoTransferId, block.data(), block.size());
  }
  std::remove(cache.c_str());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FullMessageIntoEmptyList)->Unit(benchmark::kMicrosecond);

void BM_ReadFullMessage(benchmark::State& state) {
  const std::string message = carteo::EncodeTransferMessage(carteo::kQsoTransferId, Block(1000));
  for (auto _ : state) {
    carteo::TransferMessageReader reader;
    // Pieces of 4 KiB, as a local socket tends to deliver them.
    for (std::size_t pos = 0; pos < message.size() && reader.Wanted() > 0;) {
      pos += reader.Feed(message.data() + pos, std::min<std::size_t>(4096, message.size() - pos));
    }
    benchmark::DoNotOptimize(reader.block().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.size()));
}
BENCHMARK(BM_ReadFullMessage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
