// Time to open a chest's odds page on the window's thread, for the record that makes the odds the
// most work: every hero owned with every look, so every rarity's draw comes up empty and is drawn
// again. Beside it, a new player's record.
#include <benchmark/benchmark.h>

#include "rewards/odds_panel.h"
#include "support/world.h"

namespace {

using Weights = std::array<int, rewards::Chest_weights::kSlots>;
constexpr Weights kNewGame{65717, 4000, 2667, 61333, 667, 333, 167, 117, 2000, 3000, 10000, 10000};

struct Page {
  testing_support::TestWorld w;
  rewards::Odds_panel page{w.ctx};

  Page(bool everything, const Weights& weights) {
    w.localization.read_sheets("Localization");
    w.localization.set_language("English");
    w.rec().chest_chanсe = weights;
    for (const auto& h : w.heroes.list_hero) {
      if (!everything && h->id != 0) continue;
      auto mine = std::make_shared<core::Hero>(*h);
      if (everything) {
        mine->skin_open.clear();
        for (int s = 0; s < mine->skin_max; ++s) mine->skin_open.push_back(s);
      }
      w.rec().list_hero.push_back(mine);
    }
  }
};

// Arguments: the chest kind, and whether the table is the new game's (1) or the base one (0).
void run(benchmark::State& state, bool everything) {
  Page p(everything, state.range(1) ? kNewGame : rewards::Chest_weights::kBase);
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    p.page.Open(kind);
    benchmark::DoNotOptimize(p.page.odds.complete[0]);
  }
}

void BM_open_odds_every_hero_every_look(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_open_odds_every_hero_every_look)
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_open_odds_new_player(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_open_odds_new_player)->ArgsProduct({{0, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
