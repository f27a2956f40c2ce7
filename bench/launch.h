#pragma once
// Watching a program from outside its process: launch it, time the lines it prints, read its CPU
// time and peak memory from /proc. The game and the bare window are measured the same way.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Extra environment for a launch; an empty value removes the variable.
using Env = std::map<std::string, std::string>;

class Child {
 public:
  Child(const std::vector<std::string>& argv, const Env& env);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Milliseconds from the launch to the first line that reads `mark`; empty when the
  // program ends or `timeout_s` passes first.
  std::optional<double> wait_for(const std::string& mark, double timeout_s);
  // User + system CPU seconds of the process (all its threads), and its peak resident set.
  double cpu_seconds() const;
  double peak_rss_mib() const;
  // The resident set now (VmRSS).
  double rss_mib() const;
  // Waits for the program to end by itself; its exit status, or empty on a signal or timeout.
  std::optional<int> wait_exit(double timeout_s);
  // Ends the process: SIGKILL when `hard`, else SIGTERM and a grace period before SIGKILL.
  void stop(bool hard = true);
  // The last lines the program wrote on stderr so far (joined with " | ").
  std::string error_tail(std::size_t lines) const;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  Clock::time_point launched_;
  Clock::time_point line_time_;
  std::string pending_;
  std::string err_path_;
};

// A private X server (Xvfb) for the runs under X; the display is free of other clients.
class VirtualScreen {
 public:
  VirtualScreen();
  ~VirtualScreen();
  // ":N", or empty when no X server could be started.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

double median(std::vector<double> v);
// The 1-minute load average and the number of cores, for the report.
std::string machine_load();

// The usual environment of a measured run: no audio output, marks printed, the given platform.
Env run_env(const std::string& platform, const std::string& display);

// What every app bench takes from its command line:
//   --runs N  --seconds S  --settle S  --platform offscreen|x|both  --game PATH  --bare PATH
//   --open "OPERATION [NUMBERS]" (again for more): pressed in turn once the game is up, as a
//   play script does, to measure another panel than the main one
//   --pages NAME,NAME...  the pages of the tour to visit (all by default; see pages())
//   --tours N  tours of every page before the memory bench's last figure (10)
//   --nothing-to-open  the returning player has no chest to open (by default two stored chests
//   wait and the bought one is affordable, as a player's game mostly sits)
struct Setup {
  int runs = 15;
  double seconds = 30;
  double settle = 5;
  std::vector<std::string> platforms{"offscreen", "x"};
  std::string game;
  std::string bare;
  std::vector<std::string> open;
  // A data directory holding a returning player's record, so the game opens on the main panel.
  std::string data_dir;
  // The play script that presses `open`, when there is one.
  std::string open_script;
  std::vector<std::string> page_names;
  bool chests = true;
  int tours = 10;  // --tours N: the tours of the memory bench
};

// A page of the game as a player reaches it from the main panel, and back.
struct Page {
  std::string name;
  std::string go;     // play script lines that open it from the main panel, at rest there
  std::string leave;  // lines that bring the main panel back
};
// Every page, the match and the reward first: an advertisement may come before a match once
// the game has run for a while. The main panel is the first, with nothing to go or leave.
const std::vector<Page>& pages();
// The pages `s` asks for (every page when it names none); empty, with a message, on a wrong name.
std::vector<Page> chosen_pages(const Setup& s);
// Blocks until the file exists; false after `timeout_s`.
bool wait_for_file(const std::string& path, double timeout_s);
// Reads the flags over the defaults; prints a message and returns false on a wrong one.
bool parse(int argc, char** argv, Setup& s);
// Makes the returning player's record (one scripted first run); false when that fails.
bool make_returning_player(Setup& s);
// The command line of a measured game run.
std::vector<std::string> game_argv(const Setup& s);

// The game and the bare window started side by side; `ready` once both said "main-ready".
struct Pair {
  Pair(const Setup& s, const Env& env);
  Child game;
  Child bare;
  bool ready = false;
};

// The frame of every app bench: reads the flags over `s` (the game and bare window built beside
// the bench by default), makes the returning player's record, then calls `body` once for each
// platform asked for, with the environment of a measured run there (a private X server for
// "x"; skipped with a line when none starts). `what` names the figure in the lines printed.
// The exit status for main: 2 for a wrong flag, 1 when the record or a body failed.
int run(int argc, char** argv, Setup s, const char* what,
        const std::function<bool(const Setup&, const std::string& platform, const Env&)>& body);

}  // namespace bench
