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
  s.game = CHESTBOUND_APP_BIN;
  s.bare = STARTUP_BARE_BIN;
  s.runs = 3;
  if (!bench::parse(argc, argv, s)) return 2;
  if (!bench::make_returning_player(s)) {
    std::fprintf(stderr, "could not make a returning player's record with %s\n", s.game.c_str());
    return 1;
  }
  int status = 0;
  for (const std::string& platform : s.platforms) {
    std::optional<bench::VirtualScreen> screen;
    if (platform == "x") {
      screen.emplace();
      if (screen->display().empty()) {
        std::printf("idle under X: skipped, Xvfb could not start\n");
        continue;
      }
    }
    const bench::Env env = bench::run_env(platform == "x" ? "xcb" : "offscreen", screen ? screen->display() : "");
    std::printf("idle CPU (%s), %d runs of %.0f s after %.0f s at rest, %s\n", platform.c_str(), s.runs, s.seconds,
                s.settle, bench::machine_load().c_str());
    std::vector<double> game_pct, bare_pct;
    for (int i = 0; i < s.runs; ++i) {
      bench::Child game(bench::game_argv(s), env);
      bench::Child bare({s.bare}, env);
      if (!game.wait_for("main-ready", 30) || !bare.wait_for("main-ready", 30)) {
        std::printf("  a run did not reach its main panel\n");
        status = 1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
      const double g0 = game.cpu_seconds(), b0 = bare.cpu_seconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
      game_pct.push_back((game.cpu_seconds() - g0) / s.seconds * 100);
      bare_pct.push_back((bare.cpu_seconds() - b0) / s.seconds * 100);
    }
    if (game_pct.empty()) continue;
    const double g = bench::median(game_pct), b = bench::median(bare_pct);
    // The bare window idles near zero: the ratio to it is shown, the goal is the absolute share.
    std::printf("  idle CPU  game %6.2f %% of a core  bare %6.2f %%  ratio %s  (goal <= 3 %%)\n", g, b,
                b > 0.05 ? (std::to_string(g / b).substr(0, 5) + "x").c_str() : "n/a (bare ~0)");
    std::printf("  runs:");
    for (double v : game_pct) std::printf(" %.2f", v);
    std::printf("  %s\n", bench::machine_load().c_str());
  }
  return status;
}
