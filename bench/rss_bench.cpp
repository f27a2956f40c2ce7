// Peak memory: the game's peak resident set (VmHWM) after --settle seconds on its main panel,
// beside the bare window's, both started together; medians over the runs.
#include <chrono>
#include <cstdio>
#include <thread>

#include "launch.h"

int main(int argc, char** argv) {
  bench::Setup s;
  s.runs = 9;
  s.platforms = {"offscreen"};
  return bench::run(argc, argv, s, "peak RSS", [](const bench::Setup& s, const std::string& platform,
                                                   const bench::Env& env) {
    std::printf("peak RSS (%s), %d runs, %.0f s on the main panel, %s\n", platform.c_str(), s.runs, s.settle,
                bench::machine_load().c_str());
    std::vector<double> game_mib, bare_mib;
    for (int i = 0; i < s.runs; ++i) {
      bench::Pair p(s, env);
      if (!p.ready) return false;
      std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
      game_mib.push_back(p.game.peak_rss_mib());
      bare_mib.push_back(p.bare.peak_rss_mib());
    }
    const double g = bench::median(game_mib), b = bench::median(bare_mib);
    std::printf("  peak RSS  game %6.1f MiB  bare %6.1f MiB  ratio %5.2fx  (goal <= 1.50x)\n", g, b, g / b);
    return true;
  });
}
