// Time of one 30-match play in the core (every row filled), beside the same number of bare draws.
#include <benchmark/benchmark.h>

#include "counted_world.h"
#include "matches/hero_game_result.h"
#include "matches/play_panel.h"

namespace {

// A player in one mode pressing play for 30 matches, then leaving once the screen is done.
struct Player : bench::CountedWorld {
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
  bench::time_bare_draws(state, n, 1001, "draws_per_play");
}
BENCHMARK(BM_bare_draws)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
