// The game's window on real Wayland compositors, started headless for the test: one without a seat
// (weston's headless back end), where the window must open all the same.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/app_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const auto& dir : testing_support::split(path ? path : "", ':'))
    if (!dir.empty() && ::access((fs::path(dir) / name).c_str(), X_OK) == 0) return (fs::path(dir) / name).string();
  return {};
}

// A compositor of its own: a private runtime folder and socket, ended with the test.
class Compositor {
 public:
  Compositor(const fs::path& dir, std::vector<std::string> args) : runtime_(dir / "run") {
    fs::create_directories(runtime_);
    ::chmod(runtime_.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, (dir / "compositor.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
  }
  ~Compositor() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // Waits a while for the socket to appear (the compositor is up once it listens).
  bool listening(const std::string& socket) {
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      if (fs::exists(runtime_ / socket)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  fs::path runtime_;
  pid_t pid_ = -1;
};

class CompositorWindow : public testing_support::WindowTest {};

TEST_F(CompositorWindow, OpensOnACompositorWithoutASeat) {
  const std::string weston = on_path("weston");
  if (weston.empty()) GTEST_SKIP() << "weston is not installed (scripts/deps.sh installs it): no seatless compositor";
  auto& a = app();
  Compositor c(a.dir(), {weston, "--backend=headless-backend.so", "--socket=wl-chestbound", "--width=540",
                         "--height=960", "--idle-time=0", "--no-config"});
  ASSERT_TRUE(c.listening("wl-chestbound")) << testing_support::read_file(a.dir() / "compositor.log");
  ::setenv("QT_QPA_PLATFORM", "wayland", 1);
  ::setenv("WAYLAND_DISPLAY", "wl-chestbound", 1);
  ::unsetenv("QT_IM_MODULE");
  const auto out = a.run("wait 1\n" + a.shot("language") + "press language_panel.New_Language 0\nwait 0.5\n" +
                         a.shot("name") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(a.read_shot("language").has("#language_panel"));
  EXPECT_TRUE(a.read_shot("name").has("#name_panel"));
}

}  // namespace
