// The economy simulator's rate: player-days per second on one core (each thread runs its own
// players, so the rate per core is what a designer's machine multiplies by its cores).
#include <benchmark/benchmark.h>

#include "sim.h"

namespace {

void BM_PlayerDaysOneCore(benchmark::State& state) {
  const sim::Policy policy;
  const int days = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    auto run = sim::simulate_player(CHESTBOUND_DATA_DIR, policy, days, seed++);
    benchmark::DoNotOptimize(run);
  }
  state.counters["player_days_per_s_per_core"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * days, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayerDaysOneCore)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
