// How many live QSOs the program takes per second: 10,000 datagrams (WSJT-X Logged ADIF, WSJT-X
// QSO Logged, ADIF records), each decoded and taken into the list the way a datagram is, the cache
// file rewritten after each. The list is emptied whenever it is full, so every datagram is a QSO
// taken; decoding alone is measured too, and datagrams whose QSOs the list holds already (a logger
// that sends its log again), which must cost next to nothing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/adif_datagram.h"
#include "formats/wsjtx_message.h"
#include "store/live_intake.h"
#include "store/qso_store.h"
#include "support/wsjtx_datagram.h"

namespace {

constexpr int kDatagrams = 10000;

struct Datagram {
  bool wsjtx;
  std::string bytes;
};

// A third each: Logged ADIF, QSO Logged and plain ADIF, every one a contact of its own.
std::vector<Datagram> Datagrams() {
  std::vector<Datagram> out;
  for (int i = 0; i < kDatagrams; ++i) {
    const std::string call = std::string("K").append(std::to_string(i)).append("AB");
    switch (i % 3) {
      case 0:
        out.push_back({true, carteo::testing::LoggedAdifDatagram("WSJT-X", call)});
        break;
      case 1:
        out.push_back({true, carteo::testing::QsoLoggedDatagram("WSJT-X", call)});
        break;
      default:
        out.push_back({false, carteo::testing::LoggedAdifText(call)});
        break;
    }
  }
  return out;
}

std::vector<carteo::LiveUpdate> Decode(const Datagram& d) {
  std::vector<carteo::LiveQso> qsos;
  if (d.wsjtx) {
    carteo::WsjtxMessage m;
    carteo::DecodeWsjtxMessage(d.bytes, m);
    qsos = std::move(m.qsos);
  } else {
    carteo::DecodeAdifText(d.bytes, qsos);
  }
  std::vector<carteo::LiveUpdate> updates;
  for (carteo::LiveQso& q : qsos) updates.push_back({carteo::LiveUpdate::Kind::kAdd, {}, q});
  return updates;
}

void BM_DecodeDatagrams(benchmark::State& state) {
  const std::vector<Datagram> datagrams = Datagrams();
  for (auto _ : state) {
    for (const Datagram& d : datagrams) benchmark::DoNotOptimize(Decode(d));
  }
  state.SetItemsProcessed(state.iterations() * kDatagrams);
}
BENCHMARK(BM_DecodeDatagrams)->Unit(benchmark::kMillisecond);

void BM_DecodeAndTakeDatagrams(benchmark::State& state) {
  const std::vector<Datagram> datagrams = Datagrams();
  const std::string cache =
      (std::filesystem::temp_directory_path() / "carteo-bench-live.bin").string();
  auto list = std::make_unique<carteo::QsoList>();
  carteo::QsoStore store(*list, cache);
  const auto clear = [&] { store.Change([](carteo::QsoList& l) { l.Clear(); }); };
  clear();
  carteo::LiveIntake intake(store);
  std::int64_t taken = 0;
  for (auto _ : state) {
    for (const Datagram& d : datagrams) {
      if (list->Count() == carteo::QsoList::kCapacity) clear();
      taken += intake.Apply(Decode(d)).taken;
    }
    state.PauseTiming();
    clear();
    state.ResumeTiming();
  }
  std::remove(cache.c_str());
  if (taken != state.iterations() * kDatagrams) state.SkipWithError("a datagram gave no QSO");
  state.SetItemsProcessed(taken);
}
BENCHMARK(BM_DecodeAndTakeDatagrams)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TakeDuplicates(benchmark::State& state) {
  const std::vector<Datagram> datagrams = Datagrams();
  // A folder of its own: the store is the folder's.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "carteo-bench-live-doubles";
  std::filesystem::create_directories(folder);
  const std::string cache = (folder / "CarteoSavedQSOCache.bin").string();
  auto list = std::make_unique<carteo::QsoList>();
  carteo::QsoStore store(*list, cache);
  store.Change([](carteo::QsoList& l) { l.Clear(); });
  carteo::LiveIntake intake(store);
  constexpr int kHeld = 500;
  for (int i = 0; i < kHeld; ++i) intake.Apply(Decode(datagrams[static_cast<std::size_t>(i)]));
  std::int64_t held = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDatagrams; ++i) {
      held += intake.Apply(Decode(datagrams[static_cast<std::size_t>(i % kHeld)])).held;
    }
  }
  std::filesystem::remove_all(folder);
  if (held != state.iterations() * kDatagrams) state.SkipWithError("a duplicate was taken");
  state.SetItemsProcessed(held);
}
BENCHMARK(BM_TakeDuplicates)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
