#include "platform/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "platform/plain_file.h"

namespace platform {
namespace {

// The length of the UTF-8 sequence at the start of `s` and its code point, or 0 when it is not one.
std::size_t utf8_at(std::string_view s, char32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  cp = n == 1 ? c : c & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3f);
  }
  // Overlong forms, surrogates and values past the last code point are no text.
  static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return 0;
  return n;
}

}  // namespace

std::string escape_log_line(std::string_view line) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    char32_t cp = 0;
    const std::size_t n = utf8_at(line.substr(i), cp);
    const bool control = cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0) || cp == 0x2028 || cp == 0x2029;
    if (n != 0 && !control) {
      out.append(line, i, n);
      i += n;
    } else if (n > 1) {
      out += {'\\', 'u', hex[(cp >> 12) & 15], hex[(cp >> 8) & 15], hex[(cp >> 4) & 15], hex[cp & 15]};
      i += n;
    } else {
      // A control character of one byte, or a byte that starts no UTF-8 sequence.
      const auto c = static_cast<unsigned char>(line[i++]);
      if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else if (c == '\t') out += "\\t";
      else out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
    }
  }
  return out;
}

FileDebugLog::FileDebugLog(const std::filesystem::path& file, bool echo_stderr) : echo_(echo_stderr) {
  std::error_code ec;
  make_private_dirs(file.parent_path(), ec);
  fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
}

FileDebugLog::~FileDebugLog() {
  if (fd_ >= 0) ::close(fd_);
}

void FileDebugLog::log(std::string_view line) {
  const std::string one = escape_log_line(line);
  if (fd_ >= 0) {
    // One write an entry: entries from two threads never mix within a line.
    const std::string text = one + '\n';
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(fd_, text.data() + at, text.size() - at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
  }
  if (echo_) std::cerr << one << '\n';
}

}  // namespace platform
