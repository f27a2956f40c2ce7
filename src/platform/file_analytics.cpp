/*
 * Appends named, timed events to a file as one JSON object a line, without making the caller wait
 * for the disk. log_event queues a finished line and starts the worker on first use; the worker
 * takes the whole queue as a batch and writes it unlocked. mutex_ guards the queue and the flags
 * that flush and the destructor rely on.
 */
#include "platform/file_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "platform/plain_file.h"

namespace platform {

FileAnalytics::FileAnalytics(std::filesystem::path file, const Clock& clock, DebugLog& log)
    : file_(std::move(file)), clock_(clock), log_(log) {}

FileAnalytics::~FileAnalytics() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void FileAnalytics::log_event(const std::string& name) {
  nlohmann::json j;
  j["name"] = name;
  // The time is taken on the caller's thread, so a delay in writing does not shift it.
  j["time"] = clock_.now().iso();
  {
    std::lock_guard lock(mutex_);
    lines_.push_back(j.dump());
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void FileAnalytics::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return lines_.empty() && !busy_; });
}

void FileAnalytics::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !lines_.empty(); });
    // Stopping waits for an empty queue, so events logged before destruction still get their
    // write.
    if (lines_.empty() && stop_) return;
    std::deque<std::string> batch;
    batch.swap(lines_);
    busy_ = true;
    lock.unlock();
    std::string text;
    for (const auto& l : batch) text += l + "\n";
    const bool ok = write(text);
    lock.lock();
    busy_ = false;
    // A failed batch is not queued again, and only the first failure is logged.
    if (!ok && !reported_) {
      reported_ = true;
      log_.log("Analytics: cannot write " + file_.string());
    }
    idle_.notify_all();
  }
}

bool FileAnalytics::write(const std::string& text) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  // An empty file is never rotated, even for an oversized batch, as the rename would replace the
  // earlier ".1" with nothing.
  if (!ec && size + text.size() > kRotateAt && size > 0) {
    auto old = file_;
    old += ".1";
    std::filesystem::rename(file_, old, ec);
  }
  // The player's alone, and never a link's target.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t at = 0; ok && at < text.size();) {
    const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) at += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && ok;
}

}  // namespace platform
