#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

// Reads a regular file to its end, or nothing. Opened without blocking, so a FIFO or a device under
// the name can never stall the caller; a file over `max_size` is not read. A link is followed only
// when `follow` is set.
std::optional<std::string> read_plain_file(const std::filesystem::path& path, bool follow = true,
                                           std::size_t max_size = std::numeric_limits<std::size_t>::max());

// As read_plain_file, with what stood in the way, for a caller that says why a file was refused.
struct PlainRead {
  enum class Fault { none, missing, not_regular, too_large, failed };
  std::optional<std::string> text;
  Fault fault = Fault::none;
  int error = 0;            // errno of an open or read that failed
  std::uintmax_t size = 0;  // as the file stood when opened
  unsigned mode = 0;        // st_mode and st_uid, known once the file was opened
  unsigned owner = 0;
  // A few words for a log line: "not a regular file", "too large (… bytes, at most …)".
  std::string why() const;
};
PlainRead read_plain(const std::filesystem::path& path, std::size_t max_size, bool follow = true);

// The player's files are theirs alone, whatever the umask: folders are made 0700, files 0600.
inline constexpr unsigned kPrivateDirMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;
// Makes `dir` and every missing folder above it, each new one 0700. Folders already there are left
// as they are.
bool make_private_dirs(const std::filesystem::path& dir, std::error_code& ec);

}  // namespace platform
