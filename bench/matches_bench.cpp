// Time of one 30-match play in the core (every row filled), beside the same number of bare draws.
#include <benchmark/benchmark.h>

#include "matches/hero_game_result.h"
#include "matches/play_panel.h"
#include "support/world.h"

namespace {

// Counts the draws a play makes, so the bare-draw figure uses the same number.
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

// A player in one mode pressing play for 30 matches, then leaving once the screen is done.
struct Player {
  testing_support::TestWorld w;
  CountingRandom rnd{42};
  platform::Platform pf{w.clock, w.scheduler, rnd, w.store, w.log, w.localization, w.audio,
                        w.game_services, w.update, w.share, w.device};
  core::Context ctx{pf, w.ev, w.save, w.heroes, w.time, w.ui};
  matches::Hero_game_info info{ctx};
  matches::Play_panel panel{ctx, info};

  explicit Player(int mode) {
    w.localization.read_sheets("Localization");
    panel.Load_names_file(testing_support::data_dir() / "names.txt");
    w.rec().list_hero.push_back(w.heroes.list_hero[0]);
    w.rec().event_n = mode;
    w.rec().game_count = matches::Play_panel::kGameCountStart;
    w.ev.open_play_panel_event.subscribe([this] { panel.Play(); });
    w.ev.play_event.subscribe([this] { w.ev.open_play_panel_event.publish(); });
  }
  void play() {
    w.rec().game_play_count = 30;
    w.rec().ticket_count = 30;
    panel.Check_start_game();
    w.scheduler.advance(20);  // result, count-up and the hero's booty all run out
    panel.Close_panel();
  }
};

double draws_per_play(int mode) {
  Player p(mode);
  constexpr int kPlays = 200;
  for (int i = 0; i < kPlays; ++i) p.play();
  return static_cast<double>(p.rnd.draws) / kPlays;
}

void BM_play_30_matches(benchmark::State& state) {
  Player p(static_cast<int>(state.range(0)));
  long long plays = 0;
  for (auto _ : state) {
    p.play();
    ++plays;
  }
  state.counters["draws_per_play"] = static_cast<double>(p.rnd.draws) / static_cast<double>(plays);
  state.SetItemsProcessed(plays);
}
// A standard mode, the ten-place mode, the timed run and the big game.
BENCHMARK(BM_play_30_matches)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_bare_draws(benchmark::State& state) {
  const auto n = static_cast<long long>(draws_per_play(static_cast<int>(state.range(0))) + 0.5);
  platform::StdRandom rnd(42);
  for (auto _ : state) {
    int sum = 0;
    for (long long i = 0; i < n; ++i) sum += rnd.range(0, 1001);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws_per_play"] = static_cast<double>(n);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_bare_draws)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
