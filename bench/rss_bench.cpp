// Memory: the game's resident set on its main panel beside the bare window's, both started
// together (a returning player's record with chests waiting), then back on the main panel after
// one tour of every page (see launch.h: two matches' worth of pages, a chest's reward) and after
// ten: what a page builds must be let go when it closes, and tours must not pile up. Medians and
// ranges over the runs; the peak resident set (VmHWM) on the main panel as before. After the
// figures, where the last run's resident set lies on the main panel: anonymous and file-backed,
// and the files mapped most over the bare window's (a library, a font or the binary that should
// not be there shows at once).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launch.h"

namespace {

struct Resident {
  double anon_mib = 0, file_mib = 0;
  std::map<std::string, double> by_file;  // MiB resident per mapped file
};

Resident resident(pid_t pid) {
  Resident r;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("RssAnon:", 0) == 0) r.anon_mib = std::stod(line.substr(8)) / 1024.0;
    if (line.rfind("RssFile:", 0) == 0) r.file_mib = std::stod(line.substr(8)) / 1024.0;
  }
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::string file;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream in(line);
    std::string first;
    in >> first;
    if (first == "Rss:") {
      double kib = 0;
      in >> kib;
      if (!file.empty()) r.by_file[file] += kib / 1024.0;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping's header: range, permissions, offset, device, inode, then the path if any.
      std::string perms, offset, dev, inode, path;
      in >> perms >> offset >> dev >> inode;
      std::getline(in >> std::ws, path);
      // Shared anonymous memory (memfd) has a path too; it is not a file's.
      file = !path.empty() && path[0] == '/' && path.rfind("/memfd:", 0) != 0 ? path : "";
    }
  }
  return r;
}

void print_where(const Resident& game, const Resident& bare) {
  std::printf("  resident   game anon %5.1f file %5.1f MiB   bare anon %5.1f file %5.1f MiB\n", game.anon_mib,
              game.file_mib, bare.anon_mib, bare.file_mib);
  std::vector<std::pair<double, std::string>> over;
  for (const auto& [path, mib] : game.by_file) {
    const auto b = bare.by_file.find(path);
    const double d = mib - (b == bare.by_file.end() ? 0 : b->second);
    if (d >= 0.1) over.emplace_back(d, path);
  }
  std::sort(over.rbegin(), over.rend());
  if (over.size() > 8) over.resize(8);
  for (const auto& [d, path] : over) std::printf("    +%4.1f MiB  %s\n", d, path.c_str());
}

// The figure of one moment over the runs: game and bare medians, the ratio, the game's range.
void print_figure(const char* what, const std::vector<double>& game, const std::vector<double>& bare, double goal) {
  const double g = bench::median(game), b = bench::median(bare);
  const auto [lo, hi] = std::minmax_element(game.begin(), game.end());
  std::printf("  %-26s game %6.1f MiB (%.1f-%.1f)  floor %6.1f MiB  ratio %5.2fx", what, g, *lo, *hi, b, g / b);
  if (goal > 0) std::printf("  (goal <= %.2fx) %s", goal, g / b <= goal ? "met" : "NOT met");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench::Setup s;
  s.runs = 3;
  s.settle = 4;
  return bench::run(argc, argv, s, "RSS", [](const bench::Setup& s, const std::string& platform,
                                              const bench::Env& env) {
    const std::vector<bench::Page> pages = bench::chosen_pages(s);
    if (pages.empty()) return false;
    const int tours = s.tours;
    std::printf("RSS (%s, %s), %d runs, %.0f s at rest before each figure, tours of %zu pages, %s\n",
                platform.c_str(), s.chests ? "chests waiting" : "nothing to open", s.runs, s.settle, pages.size(),
                bench::machine_load().c_str());
    std::vector<double> main_g, main_b, peak_g, peak_b, one_g, one_b, ten_g, ten_b;
    Resident game_last, bare_last, toured_last;
    for (int i = 0; i < s.runs; ++i) {
      // The game plays the tours by itself; a screenshot marks each moment to measure.
      const std::string marks = s.data_dir + "/marks";
      std::filesystem::remove_all(marks);
      std::filesystem::create_directories(marks);
      bench::Setup run = s;
      run.open_script = s.data_dir + "/tours.txt";
      {
        std::ofstream script(run.open_script);
        const auto mark = [&](const std::string& name) {
          script << "screenshot " << marks << "/" << name << ".png\nwait " << s.settle + 1 << "\n";
        };
        script << "wait 0.5\n";
        mark("main");
        for (int t = 1; t <= tours; ++t) {
          for (const bench::Page& p : pages)
            if (!p.go.empty()) script << p.go << "wait 1.5\n" << p.leave << "wait 0.5\n";
          if (t == 1 || t == tours) mark("tour" + std::to_string(t));
        }
        script << "quit\n";
      }
      bench::Pair p(run, env);
      if (!p.ready) return false;
      const auto at = [&](const std::string& name, std::vector<double>& g, std::vector<double>& b) {
        if (!bench::wait_for_file(marks + "/" + name + ".png", 600)) {
          std::printf("  the tours did not reach '%s'; on stderr the game said: %s\n", name.c_str(),
                      p.game.error_tail(4).c_str());
          return false;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
        g.push_back(p.game.rss_mib());
        b.push_back(p.bare.rss_mib());
        return true;
      };
      if (!at("main", main_g, main_b)) return false;
      peak_g.push_back(p.game.peak_rss_mib());
      peak_b.push_back(p.bare.peak_rss_mib());
      game_last = resident(p.game.pid());
      bare_last = resident(p.bare.pid());
      if (!at("tour1", one_g, one_b) || !at("tour" + std::to_string(tours), ten_g, ten_b)) return false;
      toured_last = resident(p.game.pid());
    }
    print_figure("main panel", main_g, main_b, 0);
    print_figure("main panel, peak", peak_g, peak_b, 1.5);
    print_figure("after a tour", one_g, one_b, 1.6);
    print_figure(("after " + std::to_string(s.tours) + " tours").c_str(), ten_g, ten_b, 1.6);
    std::vector<double> growth;
    for (std::size_t i = 0; i < ten_g.size(); ++i) growth.push_back(ten_g[i] - one_g[i]);
    const auto [lo, hi] = std::minmax_element(growth.begin(), growth.end());
    std::printf("  %d tours against one: %+.1f MiB (%+.1f to %+.1f)\n", s.tours, bench::median(growth), *lo, *hi);
    std::printf("  on the main panel:\n");
    print_where(game_last, bare_last);
    std::printf("  back on the main panel after the tours:\n");
    print_where(toured_last, bare_last);
    std::printf("  %s\n", bench::machine_load().c_str());
    return true;
  });
}
