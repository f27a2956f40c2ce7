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

  // weights: 0 the base table, 1 the new game's, 2 the table after 3000 chests of this record.
  Page(bool everything, int weights) {
    w.localization.read_sheets("Localization");
    w.localization.set_language("English");
    for (const auto& h : w.heroes.list_hero) {
      if (!everything && h->id != 0) continue;
      auto mine = std::make_shared<core::Hero>(*h);
      if (everything) {
        mine->skin_open.clear();
        for (int s = 0; s < mine->skin_max; ++s) mine->skin_open.push_back(s);
      }
      w.rec().list_hero.push_back(mine);
    }
    Weights table = weights == 1 ? kNewGame : rewards::Chest_weights::kBase;
    platform::StdRandom rnd(9);
    for (int i = 0; weights == 2 && i < 3000; ++i)
      rewards::roll_chest(i % 3, rewards::Chest_weights(table), w.rec().list_hero, w.heroes.list_hero, rnd);
    w.rec().chest_chanсe = table;
  }
};

// Arguments: the chest kind, and the weights as above.
void run(benchmark::State& state, bool everything) {
  Page p(everything, static_cast<int>(state.range(1)));
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    p.page.Open(kind);
    benchmark::DoNotOptimize(p.page.odds.complete[0]);
  }
}

void BM_open_odds_every_hero_every_look(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_open_odds_every_hero_every_look)
    ->ArgsProduct({{0, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_open_odds_new_player(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_open_odds_new_player)->ArgsProduct({{0, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
