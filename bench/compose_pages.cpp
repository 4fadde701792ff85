// Composing printed pages of a full QSO list onto the recording surface: the renderer's and the
// page composition's own cost, without any drawing engine.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/recording_surface.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "render/page_composer.h"

namespace carteo {
namespace {

// Every page of 1000 QSOs at `cards` per page (the first argument) and `perCard` QSOs per card
// (the second); one iteration is the whole list. With one QSO per card every QSO is with another
// station; with more, the list holds 400 stations in runs of three and two QSOs, as sorting by call
// leaves them.
void BM_ComposeAllPages(benchmark::State& state) {
  const int perCard = static_cast<int>(state.range(1));
  MemoryProfile profile;
  Settings settings(profile);
  settings.ReadSettings();
  auto qsos = std::make_unique<QsoList>();
  for (int i = 0; i < QsoList::kCapacity; ++i) {
    // Appended: GCC 12 at -O3 takes "K" + std::to_string(i) for an overlapping copy (-Wrestrict).
    const std::string call = std::string("K").append(std::to_string(perCard == 1 ? i : i * 2 / 5));
    qsos->Append({call, "5-Mar-02", "12:34", "14.025 CW", i % 7 == 6 ? " " : "100", "599"});
  }
  RecordingMessages messages;
  CardTemplate card;
  SetBuiltInCard(card, settings);
  card.m_numCards = static_cast<int>(state.range(0));
  card.m_qsosPerCard = perCard;
  card.m_extras[0].text = "Thanks for the contact, hope to meet you again";
  const int pages = OnPreparePrinting(card, *qsos, messages);
  RecordingSurface surface;
  for (auto _ : state) {
    for (int page = 1; page <= pages; ++page) {
      surface.calls.clear();
      DrawPage(surface, card, {}, *qsos, kDefaultQsoStyle, page);
      benchmark::DoNotOptimize(surface.calls.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * pages);
  state.counters["pages"] = pages;
  state.counters["cards"] = CardCount(card, *qsos);
}
BENCHMARK(BM_ComposeAllPages)
    ->ArgNames({"cards", "perCard"})
    ->Args({4, 1})
    ->Args({2, 1})
    ->Args({4, 3})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carteo

BENCHMARK_MAIN();
