/*
 * Reads whole regular files through one descriptor and makes private folder chains. read_plain
 * opens first and then judges what it opened, so the type, size, mode and owner describe the same
 * file the bytes come from. read_plain_file is the same read with the reason dropped, and
 * PlainRead::why puts the reason into words.
 */
#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

PlainRead read_plain(const std::filesystem::path& path, std::size_t max_size, bool follow) {
  PlainRead r;
  const auto fail = [&r](PlainRead::Fault f, int err = 0) {
    r.fault = f;
    r.error = err;
    return r;
  };
  // O_NOFOLLOW refuses a link only as the last part of the path; links in the folders above are
  // still followed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
  if (fd < 0) return fail(errno == ENOENT ? PlainRead::Fault::missing : PlainRead::Fault::failed, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Kept first, as close may change errno.
    const int err = errno;
    ::close(fd);
    return fail(PlainRead::Fault::failed, err);
  }
  // Filled in before the refusals below, so a caller can still judge the owner and mode of a file
  // that was too large.
  r.mode = st.st_mode;
  r.owner = st.st_uid;
  r.size = static_cast<std::uintmax_t>(st.st_size);
  if (!S_ISREG(st.st_mode) || r.size > max_size) {
    ::close(fd);
    return fail(S_ISREG(st.st_mode) ? PlainRead::Fault::too_large : PlainRead::Fault::not_regular);
  }
  std::string text;
  char buf[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail(PlainRead::Fault::failed, err);
    }
    // The limit is tested after each piece, so at most one buffer beyond max_size is held.
    text.append(buf, static_cast<std::size_t>(n));
    // Grown since it was opened.
    if (text.size() > max_size) {
      ::close(fd);
      r.size = text.size();
      return fail(PlainRead::Fault::too_large);
    }
  }
  ::close(fd);
  // Set only after a full read: text is present exactly when fault is none.
  r.text = std::move(text);
  return r;
}

std::string PlainRead::why() const {
  switch (fault) {
    case Fault::none:
      return {};
    case Fault::not_regular:
      return "not a regular file";
    case Fault::too_large:
      return "too large: " + std::to_string(size) + " bytes";
    case Fault::missing:
    case Fault::failed:
      break;
  }
  return std::strerror(error);
}

std::optional<std::string> read_plain_file(const std::filesystem::path& path, bool follow, std::size_t max_size) {
  return read_plain(path, max_size, follow).text;
}

// Goes from the top down: "/a/b" tries "/", "/a" and "/a/b". Errors passed over on the way are
// settled by the stat at the end, which decides the result.
bool make_private_dirs(const std::filesystem::path& dir, std::error_code& ec) {
  ec.clear();
  std::filesystem::path at;
  for (const auto& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), kPrivateDirMode) == 0 || errno == EEXIST) continue;
    // A folder above that cannot be made may still hold the one asked for (no search right).
    if (errno == EACCES || errno == EPERM || errno == EROFS) continue;
    ec.assign(errno, std::generic_category());
    return false;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    ec.assign(errno, std::generic_category());
    return false;
  }
  // mkdir also reports EEXIST for a file of that name, so the type is checked here.
  if (!S_ISDIR(st.st_mode)) {
    ec.assign(ENOTDIR, std::generic_category());
    return false;
  }
  return true;
}

}  // namespace platform
