#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform's debug log: plain lines for developers, never shown to the player.
class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void log(std::string_view line) = 0;
};

// `line` as one line of text: control characters (C0, DEL, C1, the Unicode line and paragraph
// separators) and bytes that are not UTF-8 are written as escapes (\n, \r, \t, \xNN, \uNNNN), so a
// name the player chose can never start a line of its own. Other text, any script, stands as it is.
std::string escape_log_line(std::string_view line);

// Lines go to stderr (when asked) and to a file in the data directory, escaped.
class FileDebugLog final : public DebugLog {
 public:
  // The file is the player's alone (0600, in a folder made 0700), and never a link's target.
  FileDebugLog(const std::filesystem::path& file, bool echo_stderr);
  ~FileDebugLog() override;
  FileDebugLog(const FileDebugLog&) = delete;
  FileDebugLog& operator=(const FileDebugLog&) = delete;
  void log(std::string_view line) override;

 private:
  int fd_ = -1;
  bool echo_;
};

class MemoryDebugLog final : public DebugLog {
 public:
  void log(std::string_view line) override { lines.emplace_back(line); }
  bool contains(std::string_view fragment) const {
    for (const auto& l : lines)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

}  // namespace platform
