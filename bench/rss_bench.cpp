// Peak memory: the game's peak resident set (VmHWM) after --settle seconds on its main panel,
// beside the bare window's, both started together; medians over the runs.
#include <chrono>
#include <cstdio>
#include <thread>

#include "launch.h"

int main(int argc, char** argv) {
  bench::Setup s;
  s.game = CHESTBOUND_APP_BIN;
  s.bare = STARTUP_BARE_BIN;
  s.runs = 9;
  s.platforms = {"offscreen"};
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
        std::printf("peak RSS under X: skipped, Xvfb could not start\n");
        continue;
      }
    }
    const bench::Env env = bench::run_env(platform == "x" ? "xcb" : "offscreen", screen ? screen->display() : "");
    std::printf("peak RSS (%s), %d runs, %.0f s on the main panel, %s\n", platform.c_str(), s.runs, s.settle,
                bench::machine_load().c_str());
    std::vector<double> game_mib, bare_mib;
    for (int i = 0; i < s.runs; ++i) {
      bench::Child game(bench::game_argv(s), env);
      bench::Child bare({s.bare}, env);
      if (!game.wait_for("main-ready", 30) || !bare.wait_for("main-ready", 30)) {
        std::printf("  a run did not reach its main panel\n");
        status = 1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
      game_mib.push_back(game.peak_rss_mib());
      bare_mib.push_back(bare.peak_rss_mib());
    }
    if (game_mib.empty()) continue;
    const double g = bench::median(game_mib), b = bench::median(bare_mib);
    std::printf("  peak RSS  game %6.1f MiB  bare %6.1f MiB  ratio %5.2fx  (goal <= 1.50x)\n", g, b, g / b);
  }
  return status;
}
