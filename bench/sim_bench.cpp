// The economy simulator's rate: player-days per second on one core (each thread runs its own
// players, so the rate per core is what a designer's machine multiplies by its cores), beside its
// floor, the bare random draws of the same days' matches, rows and chests.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/random.h"
#include "sim.h"

namespace {

constexpr int kDays = 30;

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
BENCHMARK(BM_PlayerDaysOneCore)->Arg(kDays)->Unit(benchmark::kMillisecond);

// Interleaved rounds of a player's 30 days and of as many bare draws: µs per player-day.
void interleaved() {
  constexpr int kRounds = 15;
  const sim::Policy policy;
  std::vector<double> figure, floor;
  platform::StdRandom rnd(42);
  int sum = 0;
  for (int r = 0; r < kRounds; ++r) {
    auto t0 = std::chrono::steady_clock::now();
    const sim::PlayerRun run = sim::simulate_player(CHESTBOUND_DATA_DIR, policy, kDays, 1000 + static_cast<std::uint64_t>(r));
    auto t1 = std::chrono::steady_clock::now();
    figure.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kDays);
    for (long long i = 0; i < run.draws; ++i) sum += rnd.range(0, 1001);
    benchmark::DoNotOptimize(sum);
    floor.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t1).count() / kDays);
  }
  std::sort(figure.begin(), figure.end());
  std::sort(floor.begin(), floor.end());
  const double f = floor[kRounds / 2], p = figure[kRounds / 2];
  double load[3] = {0, 0, 0};
  ::getloadavg(load, 3);
  std::printf("\nplayer-day, µs: median [range] of %d interleaved rounds of %d days (load average %.1f %.1f %.1f)\n",
              kRounds, kDays, load[0], load[1], load[2]);
  std::printf("  floor (bare draws)  %8.1f [%.1f-%.1f]\n", f, floor.front(), floor.back());
  std::printf("  player-day          %8.1f [%.1f-%.1f]  %.1fx the floor (goal <= 10x)\n", p, figure.front(),
              figure.back(), p / f);
  std::printf("  rate                %8.0f player-days a second a core (goal >= 6000)\n", 1e6 / p);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  interleaved();
  return 0;
}
