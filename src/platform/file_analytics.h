#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/service_ports.h"

namespace platform {

// Analytics into a file of JSON lines, {"name": ..., "time": local date-time}, written by a thread
// of its own so that the game never waits on the disk. At 1 MB the file becomes "<file>.1"
// (replacing the older one) and a new file starts.
class FileAnalytics final : public Analytics {
 public:
  static constexpr std::uintmax_t kRotateAt = 1024 * 1024;

  FileAnalytics(std::filesystem::path file, const Clock& clock, DebugLog& log);
  // Writes what is queued, then stops.
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void log_event(const std::string& name) override;
  // Waits until every queued line is written (for tests and quitting).
  void flush();

 private:
  void run();
  bool write(const std::string& line);

  std::filesystem::path file_;
  const Clock& clock_;
  DebugLog& log_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> lines_;
  bool busy_ = false;
  bool stop_ = false;
  bool reported_ = false;  // one log line for a file that cannot be written, not one per event
  std::thread worker_;
};

}  // namespace platform
