#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;

namespace qtfront {

// What the window keeps of its own in Window.ini in the data directory, beside the record and not
// in it: where the player left the window and how large it was, and the first-session hints seen.
// The file is the player's alone; without a file nothing is read or written.
class WindowSettings {
 public:
  WindowSettings() = default;
  explicit WindowSettings(std::filesystem::path file) : file_(std::move(file)) {}
  bool has_file() const { return !file_.empty(); }

  // The kept place, as the window's first geometry, when it still fits a screen that exists.
  void restore_place(QQmlApplicationEngine& engine) const;
  // The window's place now; a full-screen or hidden window keeps the one from before.
  void keep_place(const QQuickWindow& window) const;

  std::vector<std::string> seen_hints() const;
  void keep_seen_hints(const std::vector<std::string>& seen) const;

  // The player's comfort choices (reduced motion, text size in per cent); unset when never made.
  std::pair<std::optional<bool>, std::optional<int>> comfort() const;
  void keep_comfort(std::optional<bool> reduced_motion, std::optional<int> text_size) const;

 private:
  void make_private() const;

  std::filesystem::path file_;
};

}  // namespace qtfront
