/*
 * Keeps the player's copies as files in two folders, and offers an in-memory double for tests. In
 * the folder version, reads go through read_path and writes through write_in, which gives a file
 * its final name only once its contents are complete. Calls that take a shelf accept a plain name,
 * while the path calls take a whole path such as resolve returns. Work passed to run queues for
 * one worker thread, with the queue and its flags guarded by m_, and each finished piece hands its
 * follow-up to post.
 */
#include "platform/backup_shelf.h"

#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

// A NUL is refused along with the separators because c_str() would cut the name short there. The
// limit of 200 bytes leaves room for the ".part" that write_in appends: 205 bytes, within the 255
// that common file systems allow.
bool plain_name(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

DirBackupShelf::DirBackupShelf(fs::path backups, fs::path exports)
    : backups_(std::move(backups)), exports_(std::move(exports)) {}

// Jobs still queued run before the join returns, since loop leaves only on an empty queue. The
// flag is set under the lock so that the worker cannot miss the wake-up between testing its
// condition and going to sleep.
DirBackupShelf::~DirBackupShelf() {
  {
    std::lock_guard l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::vector<std::string> DirBackupShelf::list(Shelf s) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty list; an error on the way ends the
  // list with the names found so far.
  for (fs::directory_iterator it(dir(s), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    // is_regular_file looks through links, so a link to a regular file has to be ruled out
    // separately.
    if (it->is_regular_file(fe) && !it->is_symlink(fe)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// A FIFO, a device or a huge file under a copy's name can never stall or swamp the game. A link
// is followed only to a file the player named.
std::optional<std::string> read_path(const fs::path& path, bool follow) {
  return read_plain_file(path, follow, BackupShelf::kMaxFile);
}

BackupShelf::Put write_in(const fs::path& dir, std::string_view name, std::string_view text) {
  using Put = BackupShelf::Put;
  if (!plain_name(name)) return Put::failed;
  const fs::path path = dir / std::string(name);
  // The temporary file lies in the same folder because a hard link cannot cross file systems. One
  // left by an interrupted write is cut to nothing and used again.
  const fs::path temp = dir / (std::string(name) + ".part");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) return Put::failed;
  const char* p = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    // A write may accept only part of the data: if 4096 of 10000 bytes go through, the next round
    // starts at the remaining 5904.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The contents must reach the disk before the link below, or a power cut could leave the final
  // name on an incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  // A link makes the name only when nothing stands there: a copy is never replaced or cut short.
  bool taken = false;
  if (ok && ::link(temp.c_str(), path.c_str()) != 0) {
    taken = errno == EEXIST;
    ok = false;
  }
  ::unlink(temp.c_str());
  if (!ok) return taken ? Put::taken : Put::failed;
  // Syncing the folder makes the new name itself last. The result is not checked, so the copy
  // counts as written either way.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return Put::written;
}

}  // namespace

std::optional<std::string> DirBackupShelf::read(Shelf s, std::string_view name) {
  if (!plain_name(name)) return std::nullopt;
  return read_path(dir(s) / std::string(name), false);
}

bool DirBackupShelf::write(Shelf s, std::string_view name, std::string_view text) {
  std::error_code ec;
  // The error is not looked at here: without the folder, the open in write_in fails and the caller
  // gets false.
  make_private_dirs(dir(s), ec);
  return write_in(dir(s), name, text) == Put::written;
}

std::string DirBackupShelf::resolve(std::string_view typed) const {
  std::string t(typed);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  t.erase(0, t.find_first_not_of(" \t\r\n"));
  fs::path p(t);
  const char* home = std::getenv("HOME");
  // With HOME=/home/p, "~/a.json" drops its first two characters and becomes /home/p/a.json. The
  // min covers a bare "~", whose length of 1 would make substr(2) throw.
  if (home && *home && (t == "~" || t.rfind("~/", 0) == 0)) p = fs::path(home) / t.substr(std::min<std::size_t>(2, t.size()));
  if (p.is_relative()) p = exports_ / p;
  return p.lexically_normal().string();
}

std::optional<std::string> DirBackupShelf::read_file(const std::string& path) { return read_path(path, true); }

BackupShelf::Put DirBackupShelf::write_file(const std::string& path, std::string_view text) {
  // A path ending in a slash has an empty file name, which plain_name refuses, so the result is
  // failed.
  const fs::path p(path);
  return write_in(p.parent_path(), p.filename().string(), text);
}

bool DirBackupShelf::is_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DirBackupShelf::exists(const std::string& path) {
  struct stat st {};
  // lstat also finds a link whose target is gone. Errors other than ENOENT, such as a folder that
  // may not be searched, count as something being there.
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool DirBackupShelf::remove(Shelf s, std::string_view name) {
  if (!plain_name(name)) return false;
  return ::unlink((dir(s) / std::string(name)).c_str()) == 0;
}

std::string DirBackupShelf::where(Shelf s, std::string_view name) const {
  return (dir(s) / std::string(name)).string();
}

void DirBackupShelf::run(std::function<void()> work, std::function<void()> done) {
  if (!post) {
    work();
    done();
    return;
  }
  std::lock_guard l(m_);
  jobs_.emplace_back(std::move(work), std::move(done));
  // The new thread blocks on m_ until this call lets go of it, by which time the job is queued.
  if (!worker_.joinable()) worker_ = std::thread([this] { loop(); });
  cv_.notify_all();
}

void DirBackupShelf::finish() {
  std::unique_lock l(m_);
  // Waits for the work and for handing each follow-up to post, not for post to have run it.
  cv_.wait(l, [this] { return jobs_.empty() && !busy_; });
}

void DirBackupShelf::loop() {
  std::unique_lock l(m_);
  for (;;) {
    cv_.wait(l, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // The lock is released while the job runs, so run can queue more work meanwhile, even from
    // inside the job.
    l.unlock();
    job.first();
    post(std::move(job.second));
    l.lock();
    busy_ = false;
    cv_.notify_all();
  }
}

std::vector<std::string> MemoryBackupShelf::list(Shelf s) {
  std::vector<std::string> names;
  for (const auto& [k, v] : files(s)) names.push_back(k);
  return names;
}

std::optional<std::string> MemoryBackupShelf::read(Shelf s, std::string_view name) {
  auto& f = files(s);
  auto it = f.find(name);
  if (it == f.end() || it->second.size() > kMaxFile) return std::nullopt;
  return it->second;
}

bool MemoryBackupShelf::write(Shelf s, std::string_view name, std::string_view text) {
  if (fail_writes || !plain_name(name)) return false;
  // emplace leaves an existing entry untouched and reports false, which matches the rule against
  // replacing a file.
  return files(s).emplace(std::string(name), std::string(text)).second;
}

bool MemoryBackupShelf::remove(Shelf s, std::string_view name) {
  auto& f = files(s);
  auto it = f.find(name);
  if (it == f.end()) return false;
  f.erase(it);
  return true;
}

std::string MemoryBackupShelf::where(Shelf s, std::string_view name) const {
  return std::string(s == Shelf::backups ? "backups/" : "exports/") + std::string(name);
}

std::string MemoryBackupShelf::resolve(std::string_view typed) const {
  if (!typed.empty() && typed.front() == '/') return std::string(typed);
  return "exports/" + std::string(typed);
}

namespace {
// The exports shelf's name of a path, or "" for a path elsewhere.
std::string_view export_of(std::string_view path) {
  constexpr std::string_view prefix = "exports/";
  if (path.substr(0, prefix.size()) != prefix || !plain_name(path.substr(prefix.size()))) return {};
  return path.substr(prefix.size());
}
}  // namespace

std::optional<std::string> MemoryBackupShelf::read_file(const std::string& path) {
  if (const auto name = export_of(path); !name.empty()) return read(Shelf::exports, name);
  auto it = elsewhere.find(path);
  if (it == elsewhere.end() || it->second.size() > kMaxFile) return std::nullopt;
  return it->second;
}

BackupShelf::Put MemoryBackupShelf::write_file(const std::string& path, std::string_view text) {
  // Tested before fail_writes, so a name in use gives taken even on a simulated full disk.
  if (exists(path)) return Put::taken;
  if (fail_writes) return Put::failed;
  const auto name = export_of(path);
  if (!name.empty()) return write(Shelf::exports, name, text) ? Put::written : Put::failed;
  elsewhere.emplace(path, std::string(text));
  return Put::written;
}

bool MemoryBackupShelf::exists(const std::string& path) {
  const auto name = export_of(path);
  return name.empty() ? elsewhere.count(path) > 0 : exports.count(name) > 0;
}

}  // namespace platform
