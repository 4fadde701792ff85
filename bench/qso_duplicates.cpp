// The test that leaves out the QSOs a list already holds: a list of N contacts is indexed, then N
// more QSOs are looked up and added, half of them contacts of the list under another letter case
// of their call, so that the time per QSO shows whether the lookup stays flat as the list grows.
// Run with N = 1000, the list's capacity, and N = 100 000.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/qso_key_set.h"
#include "model/qso_list.h"

namespace {

std::vector<carteo::QsoRecord> Contacts(int n, int from, bool lowerCase) {
  static const char* const kModes[] = {"14.074 FT8", "7.030 CW", "21.200 SSB", "144.300 SSB"};
  std::vector<carteo::QsoRecord> records(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int k = from + i;
    const std::string call =
        (lowerCase ? "dl" : "DL") + std::to_string(k) + (lowerCase ? "xy" : "XY");
    const std::string date = std::to_string(1 + k % 28) + "-Mar-" + std::to_string(10 + k % 15);
    const std::string time = std::to_string(10 + k % 14) + ":" + std::to_string(10 + k % 50);
    carteo::StoreTexts(records[static_cast<std::size_t>(i)],
                       {call, date, time, kModes[k % 4], " ", "599"});
  }
  return records;
}

void BM_SkipDoubles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<carteo::QsoRecord> held = Contacts(n, 0, false);
  // The second half of the list again, then as many new contacts.
  std::vector<carteo::QsoRecord> incoming = Contacts(n / 2, n - n / 2, true);
  const std::vector<carteo::QsoRecord> fresh = Contacts(n - n / 2, n, false);
  incoming.insert(incoming.end(), fresh.begin(), fresh.end());
  for (auto _ : state) {
    carteo::QsoKeySet keys;
    keys.Reserve(held.size() + incoming.size());
    for (const carteo::QsoRecord& r : held) keys.Insert(r);
    int skipped = 0;
    for (const carteo::QsoRecord& r : incoming) skipped += keys.Insert(r) ? 0 : 1;
    if (skipped != n / 2) {
      state.SkipWithError("the doubles were not found");
      break;
    }
    benchmark::DoNotOptimize(skipped);
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(held.size() + incoming.size()));
}
BENCHMARK(BM_SkipDoubles)
    ->Arg(carteo::QsoList::kCapacity)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
