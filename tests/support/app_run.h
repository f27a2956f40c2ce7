#pragma once
// The real game binary run offscreen on a play script, in a data directory of its own, and what
// it left behind: its log (standard error), its screenshots with their texts, and the record.
//
//   class MyWindow : public testing_support::WindowTest {};
//   TEST_F(MyWindow, Something) {
//     auto& a = app();                       // this test's directory; app("two") for another one
//     a.flags = {"--seed", "1"};             // given to every run of `a`
//     ASSERT_TRUE(a.player([](json& r) { r["coint_count"] = 5; }));
//     const auto out = a.run("press Shop_panel.Open\n" + a.shot("shop") + "quit\n");
//     ASSERT_EQ(out.status, 0) << out.err;
//     EXPECT_TRUE(a.read_shot("shop").has("#shop_panel"));
//     EXPECT_EQ(a.record()["coint_count"], 5);
//   }
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/text_sheet.h"

extern char** environ;

namespace testing_support {

// The texts of one screenshot in scene order: a text line is followed by "#name" when its item is
// named; a named container comes before the texts inside it.
struct Shot {
  std::vector<std::string> lines;

  bool has(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
  // The text of the named text item (its name follows it).
  std::string named(const std::string& name) const {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "#" + name && !lines[i - 1].empty() && lines[i - 1][0] != '#') return lines[i - 1];
    return {};
  }
  // The n-th text after a named item: with n = 1, the first text inside a named container.
  std::string after(const std::string& name, std::size_t n = 1) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "#" + name) continue;
      for (std::size_t j = i + 1; j < lines.size(); ++j)
        if (!lines[j].empty() && lines[j][0] != '#' && --n == 0) return lines[j];
    }
    return {};
  }
  // Where the keyboard focus was: the named items around it, outermost first, and "seen" or
  // "unseen" ("main_panel/gifts_button seen"); empty when no button had it.
  std::string focus() const {
    for (const std::string& l : lines)
      if (l.rfind("@focus ", 0) == 0) return l.substr(7);
    return {};
  }
  // Whether the focus was inside (or on) the named item.
  bool focus_in(const std::string& name) const {
    const std::string f = "/" + focus();
    return f.find("/" + name + "/") != std::string::npos || f.find("/" + name + " ") != std::string::npos;
  }
  bool focus_seen() const { return focus().ends_with(" seen"); }
  // The four balance counters after "#score": cristals, coins, tickets, stars.
  std::vector<std::string> score() const {
    auto it = std::find(lines.begin(), lines.end(), "#score");
    if (it == lines.end() || lines.end() - it < 5) return {};
    return {it + 1, it + 5};
  }
};

// One data directory of the game and its runs.
class AppRun {
 public:
  struct Outcome {
    int status = -1;  // the exit status; -1 when the app had to be stopped
    std::string err;  // what it wrote on standard error
  };

  explicit AppRun(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::create_directories(dir_ / "data");
  }

  // Flags given to every run, before the flags of the run itself.
  std::vector<std::string> flags;
  // A hung app fails the test after this long, not a slow machine.
  std::chrono::seconds limit{240};

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path data() const { return dir_ / "data"; }

  // Runs the script to its end ("quit", or a mistake in it). `more` holds flags split at spaces.
  Outcome run(const std::string& script, const std::string& more = "") { return launch(script, more, {}, 0); }

  // Runs the script until the screenshot `name` is taken and stops the app there with SIGKILL, so
  // that what is on disk is what the game wrote by itself, not the save of a quit. The script
  // must take that screenshot; the app waits after it. The status is 0 once it was taken.
  Outcome run_to_shot(const std::string& script, const std::string& name, const std::string& more = "") {
    // The marker comes after the wanted screenshot, so that one is whole.
    const auto marker = dir_ / ".end.png";
    std::error_code ec;
    std::filesystem::remove(marker, ec);
    Outcome out = launch(script + "screenshot " + marker.string() + "\nwait 3600\n", more,
                         [&] { return std::filesystem::exists(marker) && !writing(); }, SIGKILL);
    if (out.status == 0 && !has_shot(name)) out.status = -1;
    return out;
  }

  // Runs the script until `stop` holds (asked every few milliseconds), then sends the app
  // `signal`: SIGKILL gives status 0, any other the status the app then ends with.
  Outcome run_to(const std::string& script, const std::function<bool()>& stop, int signal,
                 const std::string& more = "") {
    return launch(script, more, stop, signal);
  }

  // The script line for a screenshot, and what it showed.
  std::string shot(const std::string& name) const { return "screenshot " + png(name).string() + "\n"; }
  bool has_shot(const std::string& name) const { return std::filesystem::exists(png(name).string() + ".txt"); }
  Shot read_shot(const std::string& name) const {
    const auto p = png(name);
    EXPECT_GT(std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0u, 1000u) << name;
    return Shot{split(read_file(p.string() + ".txt"), '\n')};
  }

  // A few pictures of one moment, ever further apart (`gaps` seconds before each), so that a slow
  // machine still shows it: named NAME0, NAME1, ...; `first_shot` reads the first that is ready.
  std::string shots(const std::string& name, const std::vector<double>& gaps) const {
    std::string out;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      std::ostringstream wait;
      wait << "wait " << gaps[i] << "\n";
      out += wait.str() + shot(name + std::to_string(i));
    }
    return out;
  }
  Shot first_shot(const std::string& name, std::size_t count, const std::function<bool(const Shot&)>& ready) const {
    for (std::size_t i = 0; i + 1 < count; ++i)
      if (Shot s = read_shot(name + std::to_string(i)); ready(s)) return s;
    return read_shot(name + std::to_string(count - 1));
  }

  std::string log() const { return read_file(dir_ / "stderr.txt"); }
  nlohmann::json record() const { return nlohmann::json::parse(read_file(data() / "Save")); }
  void store(const nlohmann::json& rec) const { std::ofstream(data() / "Save") << rec.dump(); }

  // A player who has chosen the first language and the name "Ash"; `change` then edits the record.
  bool player(const std::function<void(nlohmann::json&)>& change = {}) {
    const Outcome r = run("wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\n"
                          "wait 0.4\nquit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    if (r.status != 0 || !std::filesystem::exists(data() / "Save")) return false;
    if (change) {
      nlohmann::json rec = record();
      change(rec);
      store(rec);
    }
    return true;
  }

 private:
  std::filesystem::path png(const std::string& name) const { return dir_ / (name + ".png"); }

  // No file of the record is half written: the store writes a ".tmp" beside it and renames it.
  bool writing() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data(), ec))
      if (e.path().extension() == ".tmp") return true;
    return false;
  }

  Outcome launch(const std::string& script, const std::string& more, const std::function<bool()>& stop,
                 int signal) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> args{CHESTBOUND_APP_BIN, "--data-dir", data().string(), "--script",
                                  (dir_ / "script.txt").string()};
    args.insert(args.end(), flags.begin(), flags.end());
    for (const auto& f : split(more, ' '))
      if (!f.empty()) args.push_back(f);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, (dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    Outcome out;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << args[0];
      return out;
    }

    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    bool ended = false, signalled = false;
    while (!ended && std::chrono::steady_clock::now() < until) {
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      if (ended || signalled || !stop || !stop()) {
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      ::kill(pid, signal);
      signalled = true;
      if (signal == SIGKILL) {
        ::waitpid(pid, &status, 0);
        out.err = log();
        out.status = 0;
        return out;
      }
    }
    if (!ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    out.err = log();
    if (ended) out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else ADD_FAILURE() << "the app did not finish its script within " << limit.count() << " s\n" << out.err;
    return out;
  }

  std::filesystem::path dir_;
};

// The base of the window tests: the app's switches for a scripted run, a fresh directory for each
// test (kept when the test fails, to look at), and the text sheet to read the screen with.
// CHESTBOUND_KEEP_SHOTS=DIR copies every test's pictures there.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("CHESTBOUND_SILENT", "1", 1);
    ::setenv("CHESTBOUND_SCENE_TEXTS", "1", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tmpl = (std::filesystem::temp_directory_path() /
                        ("chestbound-" + std::string(info->test_suite_name()) + "-" + info->name() + "-XXXXXX"))
                           .string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    runs_.clear();
    if (const char* keep = std::getenv("CHESTBOUND_KEEP_SHOTS"); keep && *keep && !dir_.empty()) {
      std::error_code ec;
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir_, ec)) {
        if (e.path().extension() != ".png" || e.path().filename() == ".end.png") continue;
        const auto to = std::filesystem::path(keep) / (dir_.filename().string() + "-" +
                                                       e.path().parent_path().filename().string() + "-" +
                                                       e.path().filename().string());
        std::filesystem::create_directories(to.parent_path(), ec);
        std::filesystem::copy_file(e.path(), to, std::filesystem::copy_options::overwrite_existing, ec);
      }
    }
    std::error_code ec;
    if (!HasFailure() && !dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // The app in this test's directory, or in a directory of that name inside it.
  AppRun& app(const std::string& sub = "") {
    auto& a = runs_[sub];
    if (!a) a = std::make_unique<AppRun>(sub.empty() ? dir_ : dir_ / sub);
    return *a;
  }

  std::filesystem::path dir_;
  Sheet sheet_;

 private:
  std::map<std::string, std::unique_ptr<AppRun>> runs_;
};

}  // namespace testing_support
