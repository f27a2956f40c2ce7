// Peak memory: the game's peak resident set (VmHWM) after --settle seconds on its main panel,
// beside the bare window's, both started together; medians over the runs. After the figure, where
// the last run's resident set lies: anonymous and file-backed, and the files mapped most over the
// bare window's (a library, a font or the binary that should not be there shows at once).
#include <algorithm>
#include <chrono>
#include <cstdio>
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
  if (over.size() > 12) over.resize(12);
  for (const auto& [d, path] : over) std::printf("    +%4.1f MiB  %s\n", d, path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  bench::Setup s;
  s.runs = 9;
  s.platforms = {"offscreen"};
  return bench::run(argc, argv, s, "peak RSS", [](const bench::Setup& s, const std::string& platform,
                                                   const bench::Env& env) {
    std::printf("peak RSS (%s), %d runs, %.0f s on the main panel, %s\n", platform.c_str(), s.runs, s.settle,
                bench::machine_load().c_str());
    std::vector<double> game_mib, bare_mib;
    Resident game_last, bare_last;
    for (int i = 0; i < s.runs; ++i) {
      bench::Pair p(s, env);
      if (!p.ready) return false;
      std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
      game_mib.push_back(p.game.peak_rss_mib());
      bare_mib.push_back(p.bare.peak_rss_mib());
      game_last = resident(p.game.pid());
      bare_last = resident(p.bare.pid());
    }
    const double g = bench::median(game_mib), b = bench::median(bare_mib);
    std::printf("  peak RSS  game %6.1f MiB  bare %6.1f MiB  ratio %5.2fx  (goal <= 1.50x)\n", g, b, g / b);
    print_where(game_last, bare_last);
    return true;
  });
}
