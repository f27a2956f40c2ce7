// Time of one 30-match play in the core, beside the same number of bare draws (the floor).
//   BM_play_30_matches: a play with no window, as the simulator and a headless run make it
//   BM_play_30_matches_watched: the same with every row looked at, as the play screen does
//   BM_bare_draws: the floor, the play's draws with nothing else
// Then floor, figure and ratio per mode, as medians and ranges of interleaved rounds.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "counted_world.h"
#include "matches/hero_game_result.h"
#include "matches/play_panel.h"

namespace {

// A player in one mode pressing play for 30 matches, then leaving once the screen is done.
struct Player : bench::CountedWorld {
  matches::Hero_game_info info{ctx};
  matches::Play_panel panel{ctx, info};

  Player(int mode, bool watched) {
    w.localization.read_sheets("Localization");
    panel.Load_names_file(testing_support::data_dir() / "names.txt");
    w.rec().list_hero.push_back(w.heroes.list_hero[0]);
    w.rec().event_n = mode;
    w.rec().game_count = matches::Play_panel::kGameCountStart;
    w.ev.open_play_panel_event.subscribe([this] { panel.Play(); });
    w.ev.play_event.subscribe([this] { w.ev.open_play_panel_event.publish(); });
    if (watched)
      for (auto& row : panel.Rows(matches::Play_panel::List_of(mode))) row->row.listen([](const ui::Element&) {});
  }
  void play() {
    w.rec().game_play_count = 30;
    w.rec().ticket_count = 30;
    panel.Check_start_game();
    w.scheduler.advance(20);  // result, count-up and the hero's booty all run out
    panel.Close_panel();
  }
};

long long draws_per_play(int mode) {
  Player p(mode, false);
  constexpr int kPlays = 200;
  for (int i = 0; i < kPlays; ++i) p.play();
  return (p.rnd.draws + kPlays / 2) / kPlays;
}

void play_bench(benchmark::State& state, bool watched) {
  Player p(static_cast<int>(state.range(0)), watched);
  long long plays = 0;
  for (auto _ : state) {
    p.play();
    ++plays;
  }
  state.counters["draws_per_play"] = static_cast<double>(p.rnd.draws) / static_cast<double>(plays);
  state.SetItemsProcessed(plays);
}
void BM_play_30_matches(benchmark::State& state) { play_bench(state, false); }
void BM_play_30_matches_watched(benchmark::State& state) { play_bench(state, true); }
// A standard mode, the ten-place mode, the timed run and the big game.
BENCHMARK(BM_play_30_matches)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_play_30_matches_watched)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_bare_draws(benchmark::State& state) {
  bench::time_bare_draws(state, draws_per_play(static_cast<int>(state.range(0))), 1001, "draws_per_play");
}
BENCHMARK(BM_bare_draws)->Arg(0)->Arg(1)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

// Rounds of a batch of bare draws, plays and watched plays in turn, so that a change of load
// falls on all three alike.
struct Spread {
  double median, low, high;
};
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

void interleaved() {
  constexpr int kRounds = 41, kBatch = 50;
  double load[3] = {0, 0, 0};
  ::getloadavg(load, 3);
  std::printf("\n30-match play in the core, µs: median [range] of %d interleaved rounds of %d (load average %.1f %.1f %.1f)\n",
              kRounds, kBatch, load[0], load[1], load[2]);
  std::printf("  %-5s %-22s %-22s %-8s %-22s %s\n", "mode", "floor (bare draws)", "play, no window", "ratio",
              "play, rows watched", "ratio");
  for (int mode : {0, 1, 10, 11}) {
    const long long n = draws_per_play(mode);
    Player headless(mode, false), watched(mode, true);
    platform::StdRandom rnd(42);
    int sum = 0;
    auto us = [](auto&& f) {
      const auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < kBatch; ++i) f();
      return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kBatch;
    };
    std::vector<double> floor, play, seen;
    for (int r = 0; r < kRounds; ++r) {
      floor.push_back(us([&] {
        for (long long i = 0; i < n; ++i) sum += rnd.range(0, 1001);
        benchmark::DoNotOptimize(sum);
      }));
      play.push_back(us([&] { headless.play(); }));
      seen.push_back(us([&] { watched.play(); }));
    }
    const Spread f = spread(floor), p = spread(play), s = spread(seen);
    auto cell = [](const Spread& x) {
      static char buf[4][48];
      static int k = 0;
      char* b = buf[k++ % 4];
      std::snprintf(b, 48, "%.2f [%.2f-%.2f]", x.median, x.low, x.high);
      return b;
    };
    std::printf("  %-5d %-22s %-22s %5.2fx   %-22s %.2fx\n", mode, cell(f), cell(p), p.median / f.median, cell(s),
                s.median / f.median);
  }
  std::printf("  goal: a play with no window at most 3x its floor\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  interleaved();
  return 0;
}
