// CPU while idle: the game resting on its main panel beside the bare window, both started
// together, left alone for --settle seconds after they are ready and then measured over
// --seconds (user + system time of all threads, read from /proc). The figure is the share of
// one core; medians over the runs.
#include <chrono>
#include <cstdio>
#include <thread>

#include "launch.h"

int main(int argc, char** argv) {
  bench::Setup s;
  s.runs = 3;
  return bench::run(argc, argv, s, "idle", [](const bench::Setup& s, const std::string& platform,
                                               const bench::Env& env) {
    std::string panel = "main panel";
    if (!s.open.empty()) panel = "after " + s.open.back();
    std::printf("idle CPU (%s, %s), %d runs of %.0f s after %.0f s at rest, %s\n", platform.c_str(), panel.c_str(),
                s.runs, s.seconds, s.settle, bench::machine_load().c_str());
    std::vector<double> game_pct, bare_pct;
    for (int i = 0; i < s.runs; ++i) {
      bench::Pair p(s, env);
      if (!p.ready) return false;
      std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
      const double g0 = p.game.cpu_seconds(), b0 = p.bare.cpu_seconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
      game_pct.push_back((p.game.cpu_seconds() - g0) / s.seconds * 100);
      bare_pct.push_back((p.bare.cpu_seconds() - b0) / s.seconds * 100);
    }
    const double g = bench::median(game_pct), b = bench::median(bare_pct);
    // The bare window idles near zero: the ratio to it is shown, the goal is the absolute share.
    std::printf("  idle CPU  game %6.2f %% of a core  bare %6.2f %%  ratio %s  (goal <= 3 %%)\n", g, b,
                b > 0.05 ? (std::to_string(g / b).substr(0, 5) + "x").c_str() : "n/a (bare ~0)");
    std::printf("  runs:");
    for (double v : game_pct) std::printf(" %.2f", v);
    std::printf("  %s\n", bench::machine_load().c_str());
    return true;
  });
}
