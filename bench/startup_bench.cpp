// Start-up: from launching the app to the first frame of its loading screen, beside a bare
// Qt Quick window built the same way. Each iteration starts a fresh process offscreen.
//   startup/game: the game, on a fresh data directory (first run)
//   startup/game_returning: the game, on a data directory with a stored record
//   startup/bare: the bare window
// Counters: wall_ms is launch to exit (the process leaves right after its first frame);
// frame_ms is the process's own launch-to-first-frame time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the command and returns the first-frame time it printed, or a negative value.
double launch(const std::string& command) {
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return -1;
  double ms = -1;
  char line[256];
  while (std::fgets(line, sizeof line, p)) std::sscanf(line, "first-frame-ms %lf", &ms);
  const int rc = ::pclose(p);
  return rc == 0 ? ms : -1;
}

void measure(benchmark::State& state, const std::string& command) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("CHESTBOUND_SILENT", "1", 1);
  ::setenv("CHESTBOUND_EXIT_ON_FIRST_FRAME", "1", 1);
  double frame_total = 0, wall_total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const double frame = launch(command);
    const auto t1 = std::chrono::steady_clock::now();
    if (frame < 0) {
      state.SkipWithError(("failed: " + command).c_str());
      return;
    }
    frame_total += frame;
    wall_total += std::chrono::duration<double, std::milli>(t1 - t0).count();
  }
  state.counters["frame_ms"] = benchmark::Counter(frame_total, benchmark::Counter::kAvgIterations);
  state.counters["wall_ms"] = benchmark::Counter(wall_total, benchmark::Counter::kAvgIterations);
}

fs::path scratch(const char* name) {
  const fs::path d = fs::temp_directory_path() / ("chestbound-bench-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

void BM_StartupGame(benchmark::State& state) {
  const fs::path d = scratch("fresh");
  // A fresh directory each time would measure the file system; the record is never written
  // (the process leaves before the loading finishes), so the directory stays fresh.
  measure(state, std::string("'") + CHESTBOUND_APP_BIN + "' --data-dir '" + d.string() + "' 2>/dev/null");
  fs::remove_all(d);
}

void BM_StartupGameReturning(benchmark::State& state) {
  const fs::path d = scratch("returning");
  // Make a returning player's record once: a first run that picks a language and a name.
  const fs::path script = d / "first_run.txt";
  {
    FILE* f = std::fopen(script.c_str(), "w");
    if (f) {
      std::fputs("press language_panel.New_Language 0\nwait 0.3\ntype Bench\npress Name_panel.Ok\nwait 0.3\nquit\n", f);
      std::fclose(f);
    }
  }
  const std::string make = std::string("env -u CHESTBOUND_EXIT_ON_FIRST_FRAME QT_QPA_PLATFORM=offscreen CHESTBOUND_SILENT=1 '") +
                           CHESTBOUND_APP_BIN + "' --data-dir '" + d.string() + "' --script '" + script.string() +
                           "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) {
    state.SkipWithError("could not make a stored record");
    return;
  }
  measure(state, std::string("'") + CHESTBOUND_APP_BIN + "' --data-dir '" + d.string() + "' 2>/dev/null");
  fs::remove_all(d);
}

void BM_StartupBare(benchmark::State& state) {
  measure(state, std::string("'") + STARTUP_BARE_BIN + "' 2>/dev/null");
}

}  // namespace

BENCHMARK(BM_StartupGame)->Name("startup/game")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupGameReturning)->Name("startup/game_returning")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupBare)->Name("startup/bare")->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
