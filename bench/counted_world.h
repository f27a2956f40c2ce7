#pragma once
// A test world whose random draws are counted, so a core bench can time the same number of bare
// draws beside what it measures.
#include <benchmark/benchmark.h>

#include "support/world.h"

namespace bench {

class CountingRandom final : public platform::Random {
 public:
  explicit CountingRandom(std::uint64_t seed) : engine_(seed) {}
  int range(int min, int max_exclusive) override {
    ++draws;
    return engine_.range(min, max_exclusive);
  }
  float range_real(float min, float max) override { return engine_.range_real(min, max); }
  long long draws = 0;

 private:
  platform::StdRandom engine_;
};

struct CountedWorld {
  testing_support::TestWorld w;
  CountingRandom rnd{42};
  platform::Platform pf{w.clock, w.scheduler, rnd, w.store, w.log, w.localization, w.audio,
                        w.game_services, w.update, w.share, w.device};
  core::Context ctx{pf, w.ev, w.save, w.heroes, w.time, w.ui};
};

// The floor: `n` bare draws from [0, bound) a round; `counter` names the unit beside it.
inline void time_bare_draws(benchmark::State& state, long long n, int bound, const char* counter) {
  platform::StdRandom rnd(42);
  for (auto _ : state) {
    int sum = 0;
    for (long long i = 0; i < n; ++i) sum += rnd.range(0, bound);
    benchmark::DoNotOptimize(sum);
  }
  state.counters[counter] = static_cast<double>(n);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace bench
