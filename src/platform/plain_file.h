#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace platform {

// Reads a regular file to its end, or nothing. Opened without blocking, so a FIFO or a device under
// the name can never stall the caller; a file over `max_size` is not read. A link is followed only
// when `follow` is set.
std::optional<std::string> read_plain_file(const std::filesystem::path& path, bool follow = true,
                                           std::size_t max_size = std::numeric_limits<std::size_t>::max());

}  // namespace platform
