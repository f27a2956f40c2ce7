#include "platform/settings_store.h"

#include "platform/plain_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

StoreError error_of(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return StoreError::no_space;
    case EROFS:
    case EACCES:
    case EPERM:
      return StoreError::read_only;
    case EISDIR:
    case ENOTDIR:
    case ENXIO:
    case ELOOP:
      return StoreError::not_a_file;
    default:
      return StoreError::other;
  }
}

// Opens `path` afresh and writes the whole value: the open descriptor, or -1 with `err` set
// (EISDIR for anything but a regular file).
int write_whole(const fs::path& path, std::string_view value, int& err) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    err = EISDIR;
    return -1;
  }
  const char* p = value.data();
  std::size_t left = value.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      ::close(fd);
      return -1;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return fd;
}

// Flushes and closes a descriptor from write_whole.
StoreError sync_close(int fd, std::atomic<long>& fsyncs) {
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ++fsyncs;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == 0 ? StoreError::none : error_of(err);
}

StoreError write_durably(const fs::path& path, std::string_view value, std::atomic<long>& fsyncs) {
  int err = 0;
  const int fd = write_whole(path, value, err);
  if (fd < 0) return error_of(err);
  return sync_close(fd, fsyncs);
}

// The renames are durable only once the directory itself is on disk.
StoreError sync_dir(const fs::path& dir, std::atomic<long>& fsyncs) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return error_of(errno);
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ++fsyncs;
  ::close(fd);
  return err == 0 ? StoreError::none : error_of(err);
}

}  // namespace

// Flushes the directory on a thread of its own while the writer flushes the file: both then wait
// on the same journal commit, where one after the other the directory's costs a second flush of
// the device. The write counts as done only once both are back.
struct FileSettingsStore::DirFlusher {
  explicit DirFlusher(const fs::path& dir, std::atomic<long>& fsyncs) : dir_(dir), fsyncs_(fsyncs) {}
  ~DirFlusher() {
    {
      std::lock_guard lk(m_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  void start() {
    std::lock_guard lk(m_);
    asked_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    cv_.notify_all();
  }
  StoreError wait() {
    std::unique_lock lk(m_);
    cv_.wait(lk, [this] { return !asked_; });
    return outcome_;
  }

 private:
  void run() {
    std::unique_lock lk(m_);
    for (;;) {
      cv_.wait(lk, [this] { return stop_ || asked_; });
      if (!asked_) return;
      lk.unlock();
      const StoreError e = sync_dir(dir_, fsyncs_);
      lk.lock();
      outcome_ = e;
      asked_ = false;
      cv_.notify_all();
    }
  }
  const fs::path& dir_;
  std::atomic<long>& fsyncs_;
  std::mutex m_;
  std::condition_variable cv_;
  bool asked_ = false, stop_ = false;
  StoreError outcome_ = StoreError::none;
  std::thread thread_;
};

namespace {

// Keys name files: only plain names are accepted, so a key can never reach outside the directory.
bool plain_key(std::string_view key) {
  if (key.empty() || key == "." || key == "..") return false;
  for (char c : key)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

// Moves `from` to `to` unless `to` exists. False with errno EEXIST when it does.
bool rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link never replaces either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path dir)
    : dir_(std::move(dir)), dir_flusher_(std::make_unique<DirFlusher>(dir_, fsyncs_)) {
  std::error_code ec;
  make_private_dirs(dir_, ec);
}

FileSettingsStore::~FileSettingsStore() {
  {
    std::lock_guard lk(m_);
    stop_ = true;
  }
  cv_.notify_all();
  if (writer_.joinable()) writer_.join();
}

fs::path FileSettingsStore::path_of(std::string_view key) const { return dir_ / std::string(key); }

bool FileSettingsStore::has_key(std::string_view key) const {
  if (!plain_key(key)) return false;
  {
    std::lock_guard lk(m_);
    if (queued_.count(key) || (in_flight_ && in_flight_->first == key)) return true;
  }
  std::error_code ec;
  return fs::exists(path_of(key), ec) || fs::exists(path_of(std::string(key) + ".bak"), ec);
}

std::optional<std::string> FileSettingsStore::get(std::string_view key) const {
  if (!plain_key(key)) return std::nullopt;
  {
    // A value handed over reads back at once, as if it were written.
    std::lock_guard lk(m_);
    if (auto it = queued_.find(key); it != queued_.end()) return it->second;
    if (in_flight_ && in_flight_->first == key) return in_flight_->second;
  }
  return read_plain_file(path_of(key));
}

std::optional<std::string> FileSettingsStore::get_previous(std::string_view key) const {
  if (!plain_key(key)) return std::nullopt;
  return read_plain_file(path_of(std::string(key) + ".bak"));
}

StoreError FileSettingsStore::write_now(const std::string& key, std::string_view value) {
  if (!plain_key(key)) return StoreError::other;
  std::error_code ec;
  make_private_dirs(dir_, ec);
  const fs::path target = path_of(key);
  const fs::path temp = path_of(key + ".tmp");
  const fs::path backup = path_of(key + ".bak");
  int err = 0;
  int fd = write_whole(temp, value, err);
  if (fd < 0) {
    ::unlink(temp.c_str());
    return error_of(err);
  }
  // Only a start: the data goes to the disk while the names move; the fsync still waits for it
  // and reports its errors.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  bool trusted = false;
  {
    std::lock_guard lk(m_);
    trusted = distrusted_.count(key) == 0;
  }
  // Only a good regular file becomes the previous version, by a rename that replaces the older
  // one in one step: the backup is never removed before something whole takes its place. Between
  // the two renames K is missing and K.bak holds the last version.
  struct stat st {};
  const bool kept = trusted && ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                    ::rename(target.c_str(), backup.c_str()) == 0;
  if (!kept) {
    // No version to fall back on: the data is on disk before it takes the name, so K is whole.
    const StoreError e = sync_close(fd, fsyncs_);
    fd = -1;
    if (e != StoreError::none) {
      ::unlink(temp.c_str());
      return e;
    }
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const StoreError e = error_of(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return e;
  }
  // With a previous version kept, the names move before the data is flushed: on a journalling
  // file system the file's flush then carries the renames too, and the directory's, run beside
  // it, waits on the same commit. A crash before both flushes can leave K cut short but never K.bak, which the
  // reader then falls back on.
  // A flush that fails after the renames (a full disk found only at write-back) leaves K named
  // but perhaps not on disk: it must not become K.bak over the good version at the next write.
  StoreError e = StoreError::none;
  if (fd >= 0) {
    dir_flusher_->start();
    e = sync_close(fd, fsyncs_);
    if (const StoreError d = dir_flusher_->wait(); e == StoreError::none) e = d;
  } else {
    e = sync_dir(dir_, fsyncs_);
  }
  if (e != StoreError::none) {
    distrust(key);
    return e;
  }
  std::lock_guard lk(m_);
  distrusted_.erase(key);
  return StoreError::none;
}

bool FileSettingsStore::set(std::string_view key, std::string_view value) {
  {
    // This value is newer than one still waiting.
    std::lock_guard lk(m_);
    if (auto it = queued_.find(key); it != queued_.end()) queued_.erase(it);
  }
  std::lock_guard io(io_);
  return write_now(std::string(key), value) == StoreError::none;
}

void FileSettingsStore::set_later(std::string_view key, std::string value) {
  {
    std::lock_guard lk(m_);
    queued_.insert_or_assign(std::string(key), std::move(value));
    if (!writer_.joinable()) writer_ = std::thread([this] { run_writer(); });
  }
  cv_.notify_all();
}

void FileSettingsStore::run_writer() {
  std::unique_lock lk(m_);
  for (;;) {
    cv_.wait(lk, [this] { return stop_ || !queued_.empty(); });
    if (queued_.empty()) return;
    // The file lock first, as set() takes it: a value is taken from the queue only when it can
    // be written at once, so no direct write can slip between taking and writing.
    lk.unlock();
    std::lock_guard io(io_);
    lk.lock();
    if (queued_.empty()) continue;
    auto it = queued_.begin();
    in_flight_.emplace(it->first, std::move(it->second));
    queued_.erase(it);
    lk.unlock();
    const StoreError e = write_now(in_flight_->first, in_flight_->second);
    lk.lock();
    done_.push_back({in_flight_->first, e});
    in_flight_.reset();
    if (on_written_) on_written_();
    cv_.notify_all();
  }
}

void FileSettingsStore::flush() {
  std::unique_lock lk(m_);
  cv_.wait(lk, [this] { return queued_.empty() && !in_flight_; });
}

std::vector<Written> FileSettingsStore::take_written() {
  std::lock_guard lk(m_);
  return std::exchange(done_, {});
}

void FileSettingsStore::set_on_written(std::function<void()> f) {
  std::lock_guard lk(m_);
  on_written_ = std::move(f);
}

void FileSettingsStore::distrust(std::string_view key) {
  std::lock_guard lk(m_);
  distrusted_.insert(std::string(key));
}

long FileSettingsStore::fsyncs() const { return fsyncs_.load(); }

std::string FileSettingsStore::keep_aside(std::string_view key, std::string_view value,
                                          std::string_view stamp) {
  if (!plain_key(key)) return {};
  std::lock_guard io(io_);
  // Written whole under a temporary name first: a copy under the kept name is never cut short.
  const fs::path temp = path_of(std::string(key) + ".aside.tmp");
  if (write_durably(temp, value, fsyncs_) != StoreError::none) {
    ::unlink(temp.c_str());
    return {};
  }
  const std::string base = std::string(key) + ".damaged-" + std::string(stamp);
  fs::path path = path_of(base);
  for (int n = 2; !rename_no_replace(temp, path); ++n) {
    if (errno != EEXIST || n > 1000) {
      ::unlink(temp.c_str());
      return {};
    }
    path = path_of(base + "-" + std::to_string(n));
  }
  sync_dir(dir_, fsyncs_);
  return path.string();
}

std::optional<std::string> MemorySettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MemorySettingsStore::get_previous(std::string_view key) const {
  auto it = previous_.find(key);
  if (it == previous_.end()) return std::nullopt;
  return it->second;
}

bool MemorySettingsStore::set(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && !distrusted_.erase(std::string(key))) previous_[std::string(key)] = it->second;
  values_[std::string(key)] = std::string(value);
  return true;
}

std::string MemorySettingsStore::keep_aside(std::string_view key, std::string_view value,
                                            std::string_view stamp) {
  std::string name = std::string(key) + ".damaged-" + std::string(stamp);
  values_[name] = std::string(value);
  return name;
}

}  // namespace platform
