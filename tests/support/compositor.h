#pragma once
// A Wayland compositor of a test's own, started headless: a private runtime folder and socket,
// its output in the test's directory, ended with the test.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/app_run.h"

extern char** environ;

namespace testing_support {

inline std::string on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const auto& dir : split(path ? path : "", ':'))
    if (!dir.empty() && ::access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0)
      return (std::filesystem::path(dir) / name).string();
  return {};
}

class Compositor {
 public:
  Compositor(const std::filesystem::path& dir, std::vector<std::string> args) : log_(dir / "compositor.log") {
    // A socket's path has room for about a hundred bytes: the folder is a short one of its own.
    std::string tmpl = (std::filesystem::temp_directory_path() / "cbwl-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) runtime_ = tmpl;
    if (const char* was = std::getenv("XDG_RUNTIME_DIR")) runtime_before_ = was;
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
  }
  ~Compositor() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    // Programs started after this one would make the folder again (Qt does).
    if (runtime_before_) ::setenv("XDG_RUNTIME_DIR", runtime_before_->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_, ec);
  }
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Waits a while for the socket to appear (the compositor is up once it listens).
  bool listening(const std::string& socket) {
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      if (std::filesystem::exists(runtime_ / socket)) return true;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  std::string log() const { return read_file(log_); }

 private:
  std::filesystem::path runtime_, log_;
  std::optional<std::string> runtime_before_;
  pid_t pid_ = -1;
};

}  // namespace testing_support
