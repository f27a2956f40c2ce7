#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Only a regular file read to its end counts: a directory or a read error is "unreadable", so the
// caller can fall back to the previous version.
std::optional<std::string> read_file(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buf[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool write_durably(const fs::path& path, std::string_view value) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = value.data();
  std::size_t left = value.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

void sync_dir(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Keys name files: only plain names are accepted, so a key can never reach outside the directory.
bool plain_key(std::string_view key) {
  if (key.empty() || key == "." || key == "..") return false;
  for (char c : key)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
}

fs::path FileSettingsStore::path_of(std::string_view key) const { return dir_ / std::string(key); }

bool FileSettingsStore::has_key(std::string_view key) const {
  if (!plain_key(key)) return false;
  std::error_code ec;
  return fs::exists(path_of(key), ec) || fs::exists(path_of(std::string(key) + ".bak"), ec);
}

std::optional<std::string> FileSettingsStore::get(std::string_view key) const {
  if (!plain_key(key)) return std::nullopt;
  if (auto text = read_file(path_of(key))) return text;
  return read_file(path_of(std::string(key) + ".bak"));
}

bool FileSettingsStore::set(std::string_view key, std::string_view value) {
  if (!plain_key(key)) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path target = path_of(key);
  const fs::path temp = path_of(std::string(key) + ".tmp");
  const fs::path backup = path_of(std::string(key) + ".bak");
  if (!write_durably(temp, value)) {
    fs::remove(temp, ec);
    return false;
  }
  // Keep the previous version as K.bak: a hard link keeps K in place until the rename below,
  // so there is no moment without a readable value.
  if (fs::exists(target, ec)) {
    fs::remove(backup, ec);
    fs::create_hard_link(target, backup, ec);
    if (ec) fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  sync_dir(dir_);
  return true;
}

std::string FileSettingsStore::keep_aside(std::string_view key, std::string_view value,
                                          std::string_view stamp) {
  if (!plain_key(key)) return {};
  std::string base = std::string(key) + ".damaged-" + std::string(stamp);
  fs::path path = path_of(base);
  std::error_code ec;
  for (int n = 2; fs::exists(path, ec); ++n) path = path_of(base + "-" + std::to_string(n));
  if (!write_durably(path, value)) return {};
  sync_dir(dir_);
  return path.string();
}

std::optional<std::string> MemorySettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string MemorySettingsStore::keep_aside(std::string_view key, std::string_view value,
                                            std::string_view stamp) {
  std::string name = std::string(key) + ".damaged-" + std::string(stamp);
  values_[name] = std::string(value);
  return name;
}

}  // namespace platform
