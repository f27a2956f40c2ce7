/*
 * Runs the game and a bare window as child processes, times the lines they print on stdout and
 * reads their CPU time and memory from /proc. Control starts in `run`, which parses the flags, has
 * the game itself create a player's record in a temporary directory, then calls the bench's body
 * once per platform. A `Setup` carries the state between these steps: the flags fill it first, and
 * the record step adds the data directory and script that `game_argv` later passes on. Bodies
 * usually build a `Pair`, which launches both programs and waits for their marks.
 */
#include "launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

extern char** environ;

namespace bench {

// If the pipe or the fork fails, `pid_` stays at or below 0 and `running()` is false. A failed
// exec looks different: the child exits with 127, which shows up as the end of its output or
// through `wait_exit`.
Child::Child(const std::vector<std::string>& argv, const Env& env) {
  int fds[2];
  // Close-on-exec covers both ends, and `dup2` clears it on the copy, so the program keeps just
  // its stdout and a `Child` started later does not inherit this one's read end.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // Everything the child needs is made before fork: after it only async-signal-safe calls.
  std::vector<std::string> vars;
  // Inherited variables that `env` names are dropped before the new values are added. Otherwise
  // the name would stand twice in the block, and `getenv` normally returns the first, inherited
  // one.
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const std::string key = kv.substr(0, kv.find('='));
    if (!env.count(key)) vars.push_back(kv);
  }
  for (const auto& [k, v] : env)
    if (!v.empty()) vars.push_back(k + "=" + v);
  // These arrays point into the strings of `vars` and `argv_copy`, so neither vector may grow or
  // change from here until the exec.
  std::vector<char*> envp, args;
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_copy = argv;
  for (auto& a : argv_copy) args.push_back(a.data());
  args.push_back(nullptr);
  // What the program says on stderr goes to a file of its own, shown when a run goes wrong.
  char err_path[] = "/tmp/chestbound-bench-err-XXXXXX";
  // `mkostemp` writes the real name over the X's, so the path is kept only after it succeeds. On
  // failure `err_path_` stays empty and the child shares the bench's stderr.
  const int err = ::mkostemp(err_path, O_CLOEXEC);
  if (err >= 0) err_path_ = err_path;

  // Taken before the fork, so process creation and loading count in the times `wait_for` returns.
  launched_ = Clock::now();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  if (err >= 0) ::close(err);
  // The parent's write end is closed by now. If it stayed open, the read in `wait_for` would not
  // report end of file when the program exits.
  out_ = fds[0];
  if (pid_ < 0) {
    ::close(out_);
    out_ = -1;
  }
}

// Kills and reaps the process before its files go. The stderr file is deleted here, so
// `error_tail` has to be called while the object is alive.
Child::~Child() {
  stop(true);
  if (out_ >= 0) ::close(out_);
  if (!err_path_.empty()) ::unlink(err_path_.c_str());
}

// Blank lines and those naming XDG_RUNTIME_DIR are left out before counting: with 6 lines kept and
// `lines` 4, output starts at index 2. A missing or empty file gives "nothing".
std::string Child::error_tail(std::size_t lines) const {
  std::ifstream f(err_path_);
  std::vector<std::string> all;
  for (std::string line; std::getline(f, line);)
    if (!line.empty() && line.find("XDG_RUNTIME_DIR") == std::string::npos) all.push_back(line);
  std::string out;
  for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
    out += (out.empty() ? "" : " | ") + all[i];
  return out.empty() ? "nothing" : out;
}

// Lines before the mark are consumed and lost, so several marks must be awaited in the order they
// are printed. Text after the mark stays in `pending_` for the next call. More is read only once
// `pending_` holds no full line, so `line_time_` belongs to the read that completed the line being
// compared.
std::optional<double> Child::wait_for(const std::string& mark, double timeout_s) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeout_s);
  for (;;) {
    // A line already read?
    for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
      const std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      if (line == mark)
        return std::chrono::duration<double, std::milli>(line_time_ - launched_).count();
    }
    if (out_ < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    // A timeout or an interrupting signal both go back to the deadline check, which decides
    // whether to poll again.
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buf[512];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    // End of file or an error ends the waiting for good: with `out_` at -1, later calls can only
    // search what is already buffered. A last line without a newline does not match.
    if (n <= 0) {
      ::close(out_);
      out_ = -1;
      continue;
    }
    // The time the bytes arrived: the moment the program said it.
    line_time_ = Clock::now();
    pending_.append(buf, static_cast<std::size_t>(n));
  }
}

// The kernel counts in clock ticks: 250 user and 50 system ticks at 100 a second give 3.0 s. The
// total runs from the process's start, so a share needs the difference of two readings. Gives -1
// when the process has no entry in /proc, as after it was reaped.
double Child::cpu_seconds() const {
  std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold spaces.
  const auto close = s.rfind(')');
  if (close == std::string::npos) return -1;
  // Skipping the parenthesis and the space lands on field 3, the state, which is why the count
  // below starts at 3.
  std::istringstream in(s.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; in >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The kernel reports kB, and `stod` skips the padding and stops at the unit: "VmHWM:  51200 kB"
// gives 50.0. Without such a line the result is -1.
double Child::peak_rss_mib() const {
  std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

double Child::rss_mib() const {
  std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

// An empty result has two meanings that `running()` tells apart: false after a signal ended the
// program, true after a timeout, when it is still going. Stdout is not read here, so a program
// that fills the pipe blocks until the timeout.
std::optional<int> Child::wait_exit(double timeout_s) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeout_s);
  while (pid_ > 0 && Clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The pid is forgotten once reaped, since the system may give the number to another process
      // that `stop` would then hit.
      pid_ = -1;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

void Child::stop(bool hard) {
  // Makes a second call harmless, and keeps -1 away from `kill`, where it would mean every process
  // the user may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, hard ? SIGKILL : SIGTERM);
  int status = 0;
  // The grace period is 100 checks 50 ms apart, about 5 s. A hard stop skips it and goes straight
  // to the blocking wait, which leaves no zombie.
  for (int i = 0; !hard && i < 100; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!hard) ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

VirtualScreen::VirtualScreen() {
  int fds[2];
  // A plain pipe, without close-on-exec: the server must inherit the write end under the very
  // number passed to it.
  if (::pipe(fds) != 0) return;
  // -displayfd: the server picks a free display and writes its number to the descriptor.
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, STDOUT_FILENO);
    ::dup2(devnull, STDERR_FILENO);
    // -noreset: without it the server resets when its last client leaves, and the next launch
    // can find no display while it does.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return;
  }
  // Stored before the server has answered, so the destructor ends it even when no display number
  // arrives.
  pid_ = pid;
  pollfd p{fds[0], POLLIN, 0};
  char buf[32] = {};
  // Waits up to 10 s. If Xvfb cannot be executed, the pipe closes, the read returns 0 and
  // `display_` stays empty. `atoi` stops at the newline, so "99\n" becomes ":99".
  if (::poll(&p, 1, 10000) > 0 && ::read(fds[0], buf, sizeof buf - 1) > 0) display_ = ":" + std::to_string(std::atoi(buf));
  ::close(fds[0]);
}

VirtualScreen::~VirtualScreen() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

// Sorts its own copy, so the caller's order is kept. {3, 1, 2} gives 2, {4, 1, 3, 2} gives 2.5,
// and an empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Prints the 1, 5 and 15 minute averages. Three -1 figures mean the file could not be parsed,
// three zeros may mean it could not be opened.
std::string machine_load() {
  double l1 = 0, l5 = 0, l15 = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &l1, &l5, &l15) != 3) l1 = l5 = l15 = -1;
    std::fclose(f);
  }
  char buf[128];
  std::snprintf(buf, sizeof buf, "load average %.1f %.1f %.1f on %ld cores", l1, l5, l15, ::sysconf(_SC_NPROCESSORS_ONLN));
  return buf;
}

Env run_env(const std::string& platform, const std::string& display) {
  Env e{{"QT_QPA_PLATFORM", platform}, {"CHESTBOUND_SILENT", "1"}, {"CHESTBOUND_BENCH_MARKS", "1"},
        {"CHESTBOUND_EXIT_ON_FIRST_FRAME", ""}};
  // Empty values make `Child` remove the variable, so an offscreen run, given no display, does not
  // see the desktop's own.
  e["DISPLAY"] = display;
  e["WAYLAND_DISPLAY"] = "";
  return e;
}

// A flag that needs a value but comes last falls through to the usage message. Numbers that do not
// parse count as 0 and are then raised to the minimum: "--runs abc" means 1 run, "--seconds 0"
// means 0.1 s, which also keeps the benches from dividing by zero.
bool parse(int argc, char** argv, Setup& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--runs" && has_value) {
      s.runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--seconds" && has_value) {
      s.seconds = std::max(0.1, std::atof(argv[++i]));
    } else if (a == "--settle" && has_value) {
      s.settle = std::max(0.0, std::atof(argv[++i]));
    } else if (a == "--platform" && has_value) {
      const std::string p = argv[++i];
      if (p == "both") s.platforms = {"offscreen", "x"};
      else if (p == "offscreen" || p == "x") s.platforms = {p};
      else {
        std::fprintf(stderr, "--platform wants offscreen, x or both, not '%s'\n", p.c_str());
        return false;
      }
    } else if (a == "--game" && has_value) {
      s.game = argv[++i];
    } else if (a == "--bare" && has_value) {
      s.bare = argv[++i];
    } else if (a == "--open" && has_value) {
      s.open.push_back(argv[++i]);
    } else if (a == "--pages" && has_value) {
      // Empty names are skipped and repeated flags add up: "shop,,road" gives two pages.
      std::istringstream in(argv[++i]);
      for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) s.page_names.push_back(name);
    } else if (a == "--tours" && has_value) {
      s.tours = std::max(2, std::atoi(argv[++i]));
    } else if (a == "--nothing-to-open") {
      s.chests = false;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--runs N] [--seconds S] [--settle S] [--platform offscreen|x|both] [--game PATH] "
                   "[--bare PATH] [--open \"OPERATION [NUMBERS]\"]... [--pages NAME,...] [--tours N] [--nothing-to-open]\n",
                   argv[0]);
      return false;
    }
  }
  return true;
}

// Fills in `data_dir` and, when there are operations to press, `open_script`, so it has to run
// after `parse` and before `game_argv`.
bool make_returning_player(Setup& s) {
  char tmpl[] = "/tmp/chestbound-bench-XXXXXX";
  if (!::mkdtemp(tmpl)) return false;
  s.data_dir = tmpl;
  const std::string script = s.data_dir + "/first_run.txt";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("press language_panel.New_Language 0\nwait 0.3\ntype Bench\npress Name_panel.Ok\nwait 0.3\nquit\n", f);
    std::fclose(f);
  } else {
    return false;
  }
  if (!s.open.empty()) {
    s.open_script = s.data_dir + "/open.txt";
    FILE* f = std::fopen(s.open_script.c_str(), "w");
    if (!f) return false;
    for (const std::string& op : s.open) std::fprintf(f, "press %s\n", op.c_str());
    std::fclose(f);
  }
  Env env = run_env("offscreen", "");
  env["CHESTBOUND_BENCH_MARKS"] = "";
  // A second try: on a loaded machine a scripted first run can miss its moment.
  bool made = false;
  for (int attempt = 0; attempt < 2 && !made; ++attempt) {
    Child c({s.game, "--data-dir", s.data_dir, "--script", script}, env);
    // Success is the game ending by itself with status 0 within 60 s. `c` goes out of scope on
    // each pass, so a hung first try is killed before the second uses the same directory.
    made = c.running() && c.wait_exit(60) == 0;
  }
  if (!made || !s.chests) return made;
  // Chests waiting: two stored token chests, a star chest and cristals for the bought one.
  const std::string save = s.data_dir + "/Save";
  std::ifstream in(save);
  // With exceptions off, a missing or malformed file gives a discarded value, which the object
  // check below turns into a failure.
  nlohmann::json rec = nlohmann::json::parse(in, nullptr, false);
  if (!rec.is_object()) return false;
  rec["chest_1_count"] = 2;
  rec["chest_2_count"] = 1;
  rec["cristals_count"] = 120;
  // The temporary stream flushes and closes at the end of this statement, so the file is complete
  // before a measured game starts.
  std::ofstream(save) << rec.dump();
  return true;
}

// The list is built once, and each call returns the same vector. `chosen_pages` relies on that
// when it compares iterators taken from separate calls.
const std::vector<Page>& pages() {
  static const std::vector<Page> all{
      // Pages are left by their own controls, not the back key: on the main panel it quits.
      {"main", "", ""},
      // The result of a match, once its count-up has ended.
      {"match", "press Play_panel.Check_start_game\nwait 8\n", "press Play_panel.Close_panel\n"},
      // A chest's reward, its closed chest waiting for the tap.
      {"reward", "press Chest_panel.Open_chest_1\nwait 1\n", "back\nwait 1\npress Panel_Manager.Back_main\n"},
      {"road", "press Rewards_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"pass", "press Pass_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"gifts", "press Ads_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"shop", "press Shop_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"leaderboard", "press Rating_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"statistics", "press Statistics_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"heroes", "press Hero_check_index.Open\n", "press Panel_Manager.Back_main\n"},
      {"hero", "press Hero_full_info.Open_panel 0\n", "press Panel_Manager.Back_main\n"},
      {"modes", "press Event_chose_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"odds", "press Odds_panel.Open 0\n", "press Odds_panel.Close\n"},
      {"menu", "press Menu_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"rules", "press Menu_panel.Open\nwait 0.5\npress Menu_panel.Rules\n", "press Panel_Manager.Back_main\n"},
      {"feedback", "press Send_panel.Open\n", "press Panel_Manager.Back_main\n"},
      {"language", "press language_panel.Open\n", "press language_panel.Close\n"},
      {"saves", "press Saves_panel.Open\n", "press Saves_panel.Close\n"},
  };
  return all;
}

// Keeps the order asked for, repeats included. One unknown name discards the whole selection, so a
// typing error does not shorten a tour unnoticed.
std::vector<Page> chosen_pages(const Setup& s) {
  if (s.page_names.empty()) return pages();
  std::vector<Page> out;
  for (const std::string& name : s.page_names) {
    const auto it = std::find_if(pages().begin(), pages().end(), [&](const Page& p) { return p.name == name; });
    if (it == pages().end()) {
      std::fprintf(stderr, "no page '%s' (pages:", name.c_str());
      for (const Page& p : pages()) std::fprintf(stderr, " %s", p.name.c_str());
      std::fprintf(stderr, ")\n");
      return {};
    }
    out.push_back(*it);
  }
  return out;
}

// Tests only that the path exists, not that its content is finished, and a file left from an
// earlier run satisfies it at once. Callers must clear old ones first.
bool wait_for_file(const std::string& path, double timeout_s) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeout_s);
  while (::access(path.c_str(), F_OK) != 0) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> game_argv(const Setup& s) {
  std::vector<std::string> argv{s.game, "--data-dir", s.data_dir};
  if (!s.open_script.empty()) argv.insert(argv.end(), {"--script", s.open_script});
  return argv;
}

// Members are built in declaration order, so both programs are launched before either is waited
// for. Each wait has its own 30 s limit. If the game misses its mark the bare window is not
// checked, and the message names the game.
Pair::Pair(const Setup& s, const Env& env) : game(game_argv(s), env), bare({s.bare}, env) {
  const bool game_ready = game.wait_for("main-ready", 30).has_value();
  ready = game_ready && bare.wait_for("main-ready", 30).has_value();
  if (!ready) {
    const Child& late = game_ready ? bare : game;
    std::printf("  a run did not reach its main panel: the %s; on stderr it said: %s\n",
                game_ready ? "bare window" : "game", late.error_tail(4).c_str());
  }
}

int run(int argc, char** argv, Setup s, const char* what,
        const std::function<bool(const Setup&, const std::string& platform, const Env&)>& body) {
  if (s.game.empty()) s.game = CHESTBOUND_APP_BIN;
  if (s.bare.empty()) s.bare = STARTUP_BARE_BIN;
  if (!parse(argc, argv, s)) return 2;
  if (!make_returning_player(s)) {
    std::fprintf(stderr, "could not make a returning player's record with %s\n", s.game.c_str());
    return 1;
  }
  int status = 0;
  for (const std::string& platform : s.platforms) {
    // Lives for one pass of the loop, so the X server outlasts the body's programs and is ended
    // before the next platform.
    std::optional<VirtualScreen> screen;
    if (platform == "x") {
      screen.emplace();
      if (screen->display().empty()) {
        std::printf("%s under X: skipped, Xvfb could not start\n", what);
        // A skipped platform leaves the status alone, so a bench asked only for X still exits with
        // 0.
        continue;
      }
    }
    const Env env = run_env(platform == "x" ? "xcb" : "offscreen", screen ? screen->display() : "");
    // A failed body sets the exit status, but the remaining platforms are still measured.
    if (!body(s, platform, env)) status = 1;
  }
  return status;
}

}  // namespace bench
