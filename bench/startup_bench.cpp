// Start-up of the game beside a bare Qt Quick window built the same way, both timed from outside:
// from the launch to the line each prints on its first frame, and to the line it prints when its
// main panel takes a press (the bare window is ready with its first frame). The game opens on a
// returning player's record (chests waiting), so its main panel is the one it starts on. Runs
// alternate between the two programs, so the machine's load falls on both alike; the figures are
// medians with the game's range.
#include <algorithm>
#include <cstdio>

#include "launch.h"

namespace {

struct Times {
  std::vector<double> frame, ready;
};

bool one_run(const std::vector<std::string>& argv, const bench::Env& env, Times& t) {
  bench::Child c(argv, env);
  const auto frame = c.wait_for("first-frame", 30);
  const auto ready = frame ? c.wait_for("main-ready", 30) : std::nullopt;
  if (!frame || !ready) return false;
  t.frame.push_back(*frame);
  t.ready.push_back(*ready);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::run(argc, argv, bench::Setup{}, "startup", [](const bench::Setup& s, const std::string& platform,
                                                               const bench::Env& env) {
    std::printf("startup (%s), %d interleaved runs, %s\n", platform.c_str(), s.runs, bench::machine_load().c_str());
    Times game, bare;
    for (int i = 0; i < s.runs; ++i) {
      const bool game_first = i % 2 == 0;
      bool ok = true;
      if (game_first) ok = one_run(bench::game_argv(s), env, game);
      ok = ok && one_run({s.bare}, env, bare);
      if (!game_first) ok = ok && one_run(bench::game_argv(s), env, game);
      if (!ok) {
        std::printf("  a run did not reach its main panel\n");
        return false;
      }
    }
    // The headline is the main panel ready for a press: what a player waits for. The first frame
    // (the loading screen) follows, as before.
    const auto line = [](const char* what, const std::vector<double>& g, const std::vector<double>& b,
                         const char* goal) {
      const double gm = bench::median(g), bm = bench::median(b);
      const auto [lo, hi] = std::minmax_element(g.begin(), g.end());
      std::printf("  %-22s game %7.1f ms (%.0f-%.0f)  floor %7.1f ms  ratio %5.2fx  (goal %s)\n", what, gm, *lo, *hi,
                  bm, gm / bm, goal);
    };
    line("launch -> main ready", game.ready, bare.ready, "<= 300 ms, <= 5x");
    line("launch -> first frame", game.frame, bare.frame, "<= 1.30x");
    std::printf("  %s\n", bench::machine_load().c_str());
    return true;
  });
}
