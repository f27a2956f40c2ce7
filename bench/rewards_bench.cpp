// Time to roll one chest of each kind in the core, beside the same number of bare random draws.
#include <benchmark/benchmark.h>

#include "counted_world.h"
#include "rewards/add_reward.h"

namespace {

// A player with five heroes and the new-game weights, rolling chests over and over.
struct Roller : bench::CountedWorld {
  rewards::Add_reward ar{ctx};

  Roller() {
    for (int id : {0, 14, 20, 26, 36}) w.rec().list_hero.push_back(w.heroes.list_hero[static_cast<std::size_t>(id)]);
    w.rec().chest_chanсe = {65717, 4000, 2667, 61333, 667, 333, 167, 117, 2000, 3000, 10000, 10000};
  }
  void roll(int kind) {
    ar.Add_Reward("chest", kind, 0);
    w.scheduler.advance(1.0);  // lets the chest's tap block run out, as it would on screen
  }
};

double draws_per_chest(int kind) {
  Roller r;
  constexpr int kChests = 20000;
  for (int i = 0; i < kChests; ++i) r.roll(kind);
  return static_cast<double>(r.rnd.draws) / kChests;
}

void BM_roll_chest(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Roller r;
  long long chests = 0;
  for (auto _ : state) {
    r.roll(kind);
    ++chests;
  }
  state.counters["draws_per_chest"] = static_cast<double>(r.rnd.draws) / static_cast<double>(chests);
  state.SetItemsProcessed(chests);
}
BENCHMARK(BM_roll_chest)->Arg(0)->Arg(1)->Arg(2);

void BM_bare_draws(benchmark::State& state) {
  const auto n = static_cast<long long>(draws_per_chest(static_cast<int>(state.range(0))) + 0.5);
  bench::time_bare_draws(state, n, 100001, "draws_per_chest");
}
BENCHMARK(BM_bare_draws)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
