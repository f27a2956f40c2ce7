// CPU while idle: the game resting beside the bare window, both started together, on each page
// of the tour in turn (a returning player's record with chests waiting, see launch.h): a page is
// left alone for --settle seconds once it shows, then measured over --seconds (user + system
// time of all threads, read from /proc). The figure is the share of one core: the median and
// range over the runs, the bare window's beside it (the floor). With --open, the page those
// presses reach is the only one measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "launch.h"

namespace {

struct Share {
  std::vector<double> game, bare;
};

void print_share(const std::string& page, const Share& s) {
  const double g = bench::median(s.game), b = bench::median(s.bare);
  const auto [lo, hi] = std::minmax_element(s.game.begin(), s.game.end());
  // The bare window idles near zero: the ratio to it means little, the goal is the share.
  char ratio[32] = "n/a (floor ~0)";
  if (b > 0.05) std::snprintf(ratio, sizeof ratio, "%.2fx", g / b);
  std::printf("  %-12s game %6.2f %% of a core (%.2f-%.2f)  floor %5.2f %%  ratio %s\n", page.c_str(), g, *lo, *hi, b,
              ratio);
}

// One run of the tour: the game plays the pages in turn and takes a screenshot as each is up,
// which is the mark the measure starts from.
bool tour_run(const bench::Setup& s, const bench::Env& env, const std::vector<bench::Page>& pages,
              std::map<std::string, Share>& shares) {
  const std::string marks = s.data_dir + "/marks";
  std::filesystem::remove_all(marks);
  std::filesystem::create_directories(marks);
  bench::Setup run = s;
  run.open_script = s.data_dir + "/tour.txt";
  {
    std::ofstream script(run.open_script);
    for (const bench::Page& p : pages) {
      script << p.go << "wait 0.3\nscreenshot " << marks << "/" << p.name << ".png\n"
             << "wait " << s.settle + s.seconds + 1 << "\n" << p.leave << "wait 1\n";
    }
    script << "quit\n";
  }
  bench::Pair pair(run, env);
  if (!pair.ready) return false;
  for (const bench::Page& p : pages) {
    if (!bench::wait_for_file(marks + "/" + p.name + ".png", 60)) {
      std::printf("  the tour did not reach the page '%s'; on stderr it said: %s\n", p.name.c_str(),
                  pair.game.error_tail(4).c_str());
      return false;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
    const double g0 = pair.game.cpu_seconds(), b0 = pair.bare.cpu_seconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
    shares[p.name].game.push_back((pair.game.cpu_seconds() - g0) / s.seconds * 100);
    shares[p.name].bare.push_back((pair.bare.cpu_seconds() - b0) / s.seconds * 100);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Setup s;
  s.runs = 3;
  s.seconds = 8;
  s.settle = 10;
  return bench::run(argc, argv, s, "idle", [](const bench::Setup& s, const std::string& platform,
                                               const bench::Env& env) {
    const std::vector<bench::Page> pages = s.open.empty() ? bench::chosen_pages(s) : std::vector<bench::Page>{};
    if (s.open.empty() && pages.empty()) return false;
    std::printf("idle CPU (%s, %s), %d runs of %.0f s after %.0f s at rest on each page, %s\n", platform.c_str(),
                s.chests ? "chests waiting" : "nothing to open", s.runs, s.seconds, s.settle,
                bench::machine_load().c_str());
    std::map<std::string, Share> shares;
    for (int i = 0; i < s.runs; ++i) {
      if (!s.open.empty()) {
        bench::Pair p(s, env);
        if (!p.ready) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(s.settle));
        const double g0 = p.game.cpu_seconds(), b0 = p.bare.cpu_seconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
        shares[s.open.back()].game.push_back((p.game.cpu_seconds() - g0) / s.seconds * 100);
        shares[s.open.back()].bare.push_back((p.bare.cpu_seconds() - b0) / s.seconds * 100);
      } else if (!tour_run(s, env, pages, shares)) {
        return false;
      }
    }
    double worst = 0;
    if (!s.open.empty()) print_share("after " + s.open.back(), shares[s.open.back()]);
    for (const bench::Page& p : pages) {
      print_share(p.name, shares[p.name]);
      worst = std::max(worst, bench::median(shares[p.name].game));
    }
    const double goal = platform == "x" ? 1.5 : 1.0;
    if (!pages.empty())
      std::printf("  worst page %.2f %% of a core  (goal <= %.1f %%)  %s\n", worst, goal, worst <= goal ? "met" : "NOT met");
    std::printf("  %s\n", bench::machine_load().c_str());
    return true;
  });
}
