// One save of a seasoned player's record, on the disk of the temporary folder.
//   save/raw_write_fsync: the floor, one write of the same text over the same file and one fsync
//   save/durable_flush_first: the older order (temporary file, fsync, backup rename, rename,
//     directory fsync), kept here to show what moving the names before the flush buys
//   save/durable: the store's own write (what the writer thread does): temporary file, backup
//     rename, rename, fsync of the file, fsync of the directory
//   save/window_thread: what the window's thread spends on one save (serialise, hand over)
//   save/serialise_durable: a whole save, the record turned into text and written durably
//   save/serialise: the text alone
// Every variant has written once before it is timed, so each timed durable write keeps a backup.
// Then the ratios to the floor, from interleaved rounds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "core/save.h"
#include "core/save_codec.h"
#include "support/world.h"

namespace fs = std::filesystem;

namespace {

fs::path scratch(const char* name) {
  const fs::path d = fs::temp_directory_path() / ("chestbound-save-bench-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The largest record: every hero of the catalogue owned, with a second look, every node claimed.
core::Save_json seasoned() {
  testing_support::TestWorld w;
  core::Save_json s;
  s.new_game = true;
  s.name_hero = "Bench player";
  for (std::size_t i = 0; i < w.heroes.list_hero.size(); ++i) {
    auto h = std::make_shared<core::Hero>(*w.heroes.list_hero[i]);
    h->skin_open = {0, 1};
    s.list_hero.push_back(h);
  }
  s.reward_add.fill(true);
  return s;
}

bool write_all(int fd, const std::string& text) {
  std::size_t off = 0;
  while (off < text.size()) {
    const ssize_t n = ::write(fd, text.data() + off, text.size() - off);
    if (n <= 0) return false;
    off += static_cast<std::size_t>(n);
  }
  return true;
}

void sync_dir(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ::fsync(fd);
  ::close(fd);
}

bool raw_write(const fs::path& dir, const std::string& text) {
  const int fd = ::open((dir / "Save").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const bool ok = fd >= 0 && write_all(fd, text) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  return ok;
}

bool flush_first(const fs::path& dir, const std::string& text) {
  const int fd = ::open((dir / "Save.tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const bool ok = fd >= 0 && write_all(fd, text) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  ::rename((dir / "Save").c_str(), (dir / "Save.bak").c_str());
  ::rename((dir / "Save.tmp").c_str(), (dir / "Save").c_str());
  sync_dir(dir);
  return ok;
}

void BM_raw_write_fsync(benchmark::State& state) {
  const fs::path dir = scratch("raw");
  const std::string text = core::to_text(seasoned());
  raw_write(dir, text);
  for (auto _ : state)
    if (!raw_write(dir, text)) state.SkipWithError("write failed");
  fs::remove_all(dir);
}
BENCHMARK(BM_raw_write_fsync)->Name("save/raw_write_fsync")->UseRealTime()->MinTime(3);

void BM_durable_flush_first(benchmark::State& state) {
  const fs::path dir = scratch("first");
  const std::string text = core::to_text(seasoned());
  flush_first(dir, text);
  for (auto _ : state)
    if (!flush_first(dir, text)) state.SkipWithError("write failed");
  fs::remove_all(dir);
}
BENCHMARK(BM_durable_flush_first)->Name("save/durable_flush_first")->UseRealTime()->MinTime(3);

void BM_durable(benchmark::State& state) {
  const fs::path dir = scratch("store");
  const std::string text = core::to_text(seasoned());
  {
    platform::FileSettingsStore store(dir);
    store.set("Save", text);
    for (auto _ : state)
      if (!store.set("Save", text)) state.SkipWithError("write failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_durable)->Name("save/durable")->UseRealTime()->MinTime(3);

void BM_window_thread(benchmark::State& state) {
  const fs::path dir = scratch("window");
  {
    testing_support::TestPlatform tp;
    platform::FileSettingsStore store(dir);
    platform::Platform pf{tp.clock, tp.scheduler, tp.random, store, tp.log, tp.localization, tp.audio,
                          tp.game_services, tp.update, tp.share, tp.device};
    core::Events ev;
    core::Save save(ev, pf);
    save.save = seasoned();
    for (auto _ : state) {
      ++save.save.coint_count;
      save.Save_game();
    }
    store.flush();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_window_thread)->Name("save/window_thread")->UseRealTime()->MinTime(3);

void BM_serialise_durable(benchmark::State& state) {
  const fs::path dir = scratch("whole");
  const core::Save_json record = seasoned();
  {
    platform::FileSettingsStore store(dir);
    store.set("Save", core::to_text(record));
    for (auto _ : state)
      if (!store.set("Save", core::to_text(record))) state.SkipWithError("write failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_serialise_durable)->Name("save/serialise_durable")->UseRealTime()->MinTime(3);

void BM_serialise(benchmark::State& state) {
  const core::Save_json record = seasoned();
  for (auto _ : state) benchmark::DoNotOptimize(core::to_text(record));
}
BENCHMARK(BM_serialise)->Name("save/serialise")->UseRealTime();

// The figures drift with the machine's load, so the ratios come from rounds that run every variant
// once in turn, as medians over the rounds.
struct Interleaved {
  static constexpr int kRounds = 900;
  fs::path raw = scratch("i-raw"), first = scratch("i-first"), store_dir = scratch("i-store"), whole_dir = scratch("i-whole");
  core::Save_json record = seasoned();
  std::string text = core::to_text(seasoned());
  platform::FileSettingsStore store{store_dir};
  platform::FileSettingsStore whole{whole_dir};
  fs::path window_dir = scratch("i-window");
  testing_support::TestPlatform tp;
  platform::FileSettingsStore window_store{window_dir};
  platform::Platform pf{tp.clock, tp.scheduler, tp.random, window_store, tp.log, tp.localization, tp.audio,
                        tp.game_services, tp.update, tp.share, tp.device};
  core::Events ev;
  core::Save save{ev, pf};

  template <typename F>
  static double ms(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  void run() {
    save.save = seasoned();
    std::vector<double> t_raw, t_first, t_store, t_whole, t_text, t_window;
    raw_write(raw, text);
    flush_first(first, text);
    store.set("Save", text);
    whole.set("Save", text);
    // Each round starts with another of the disk writes, so none always follows the same one.
    const std::function<void()> disk[4] = {
        [&] { t_raw.push_back(ms([&] { raw_write(raw, text); })); },
        [&] { t_first.push_back(ms([&] { flush_first(first, text); })); },
        [&] { t_store.push_back(ms([&] { store.set("Save", text); })); },
        [&] { t_whole.push_back(ms([&] { whole.set("Save", core::to_text(record)); })); }};
    for (int i = 0; i < kRounds; ++i) {
      for (int k = 0; k < 4; ++k) disk[(i + k) % 4]();
      t_text.push_back(ms([&] { benchmark::DoNotOptimize(core::to_text(record)); }));
      ++save.save.coint_count;
      t_window.push_back(ms([&] { save.Save_game(); }));
      window_store.flush();  // outside the timing: the writer thread has it
    }
    const double floor = median(t_raw);
    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    std::printf("\nmedians of %d interleaved rounds (ms) of a %zu-byte record, and the ratio to a raw write+fsync"
                " (load average %.1f %.1f %.1f):\n",
                kRounds, text.size(), load[0], load[1], load[2]);
    std::printf("  %-22s %7.3f\n", "raw_write_fsync", floor);
    std::printf("  %-22s %7.3f  %.2fx\n", "durable_flush_first", median(t_first), median(t_first) / floor);
    std::printf("  %-22s %7.3f  %.2fx\n", "durable", median(t_store), median(t_store) / floor);
    std::printf("  %-22s %7.3f  %.2fx  (goal <= 1.50x)\n", "serialise_durable", median(t_whole),
                median(t_whole) / floor);
    std::printf("  %-22s %7.3f  %.2fx\n", "serialise", median(t_text), median(t_text) / floor);
    std::printf("  %-22s %7.3f  %.2fx\n", "window_thread", median(t_window), median(t_window) / floor);
  }
  ~Interleaved() {
    for (const auto& d : {raw, first, store_dir, whole_dir, window_dir}) fs::remove_all(d);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Interleaved().run();
  return 0;
}
